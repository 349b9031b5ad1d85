#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Routine.h"

// What a routine waits for at a co_await. Every wait suspends until a later frame: the routine is checked in the
// routine pass of each following frame (after Update, before LateUpdate) and resumes in the first one where the
// wait is over. Only Frames(0) does not wait.
struct RoutineWait {
    enum class Kind { Frames, ScaledSeconds, RealtimeSeconds, Until, While };

    Kind kind = Kind::Frames;
    int64_t frames = 1;
    double seconds = 0.0;
    std::function<bool()> condition;

    bool await_ready() const noexcept { return kind == Kind::Frames && frames <= 0; }
    void await_suspend(Routine::Handle routine);
    void await_resume() const noexcept {}
};

// The next frame.
RoutineWait NextFrame();
// frames frames from now.
RoutineWait Frames(int64_t frames);
// Scaled game time (Time::time): stands still while the time scale is 0.
RoutineWait WaitForSeconds(double seconds);
// Unscaled time (Time::realtimeSinceStartup): runs on whatever the time scale.
RoutineWait WaitForSecondsRealtime(double seconds);
// The first later frame where condition is true / false. An empty condition counts as met.
// GCC 12 destroys a temporary of a co_await expression twice: a condition whose captures own something (a
// shared_ptr, a string) must be made first and then awaited:  RoutineWait ready = WaitUntil(...); co_await ready;
RoutineWait WaitUntil(std::function<bool()> condition);
RoutineWait WaitWhile(std::function<bool()> condition);
