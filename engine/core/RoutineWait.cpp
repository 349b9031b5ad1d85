/*
 * Describes waits and, when one is awaited, writes it into the routine's shared state for
 * RoutineScheduler to test. Lengths become absolute ends at the moment of suspension, so a wait
 * made early and awaited later still lasts its full length.
 */
#include "engine/core/RoutineWait.h"

#include <utility>

#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

void RoutineWait::await_suspend(Routine::Handle routine) {
    RoutineState* state = routine.promise().state;
    // Without a state there is nowhere to record the wait, and the routine just stays suspended.
    if (!state) return;
    // A nested routine records its own frame here, so the scheduler resumes the innermost one and
    // not the top.
    state->resumePoint = routine;
    state->kind = kind;
    state->suspendedFrame = Time::frameCount();
    state->condition = nullptr;
    switch (kind) {
        case Kind::Frames:
            // Frames(2) awaited in frame 10 is due in frame 12.
            state->untilFrame = state->suspendedFrame + frames;
            break;
        case Kind::ScaledSeconds:
            state->untilTime = Time::time() + seconds;
            break;
        case Kind::RealtimeSeconds:
            state->untilTime = Time::realtimeSinceStartup() + seconds;
            break;
        case Kind::Until:
        case Kind::While:
            // The condition is moved into the state, so a wait object supplies it to one co_await.
            state->condition = std::move(condition);
            break;
    }
}

RoutineWait NextFrame() {
    return Frames(1);
}

RoutineWait Frames(int64_t frames) {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Frames;
    wait.frames = frames;
    return wait;
}

RoutineWait WaitForSeconds(double seconds) {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::ScaledSeconds;
    wait.seconds = seconds;
    return wait;
}

RoutineWait WaitForSecondsRealtime(double seconds) {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::RealtimeSeconds;
    wait.seconds = seconds;
    return wait;
}

RoutineWait WaitUntil(std::function<bool()> condition) {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Until;
    wait.condition = std::move(condition);
    return wait;
}

RoutineWait WaitWhile(std::function<bool()> condition) {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::While;
    wait.condition = std::move(condition);
    return wait;
}
