#pragma once
#include <memory>

struct RoutineState;

// Names a started routine, for StopCoroutine. Empty when the start was refused.
class RoutineHandle {
public:
    RoutineHandle() = default;
    // Started and neither finished nor stopped.
    bool IsRunning() const;

private:
    friend class Behaviour;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state(std::move(state)) {}

    std::weak_ptr<RoutineState> state;
};
