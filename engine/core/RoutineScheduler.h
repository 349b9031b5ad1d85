#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/RoutineWait.h"

class Behaviour;

// One started routine: its outermost frame, the frame to resume next (the innermost awaited one) and its wait.
struct RoutineState {
    std::coroutine_handle<> top;
    std::coroutine_handle<> resumePoint;
    Behaviour* owner = nullptr;

    RoutineWait::Kind kind = RoutineWait::Kind::Frames;
    int64_t suspendedFrame = 0;
    int64_t untilFrame = 0;
    double untilTime = 0.0;
    std::function<bool()> condition;

    // Set while its code runs (or its condition is asked): a stop then waits until it suspends.
    bool running = false;
    bool stopRequested = false;
    bool done = false;
};

// Engine side of routines: keeps the started ones in start order and resumes them in the frame's routine pass.
class RoutineScheduler {
public:
    static RoutineScheduler& Instance();

    // Runs the routine at once up to its first wait.
    std::shared_ptr<RoutineState> Start(Behaviour& owner, Routine::Handle top);
    // Frees the routine's frames now, or as soon as it suspends when it is running.
    void Stop(RoutineState& state);
    void StopAll(const Behaviour& owner);
    // The routine pass: resumes every routine whose wait is over, in start order.
    void ResumeDue();
    // Started routines not yet finished or stopped.
    std::size_t RunningCount() const;
    void Clear();

private:
    RoutineScheduler() = default;
    void Run(RoutineState& state);
    bool IsDue(RoutineState& state);
    void Finish(RoutineState& state);

    std::vector<std::shared_ptr<RoutineState>> states;
};
