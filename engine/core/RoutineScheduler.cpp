/*
 * Drives started routines from their first run to the freeing of their frames, with Finish as the
 * one exit for every ending. While routine code or a condition runs, the running flag makes Stop
 * leave only a request, because a frame must not be destroyed while it executes. Finished states
 * stay listed as done until ResumeDue or Clear drops them, so code called from a loop can stop
 * routines without shifting its indices.
 */
#include "engine/core/RoutineScheduler.h"

#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"

namespace {
// Stepped times are sums of frame lengths; this keeps 10 steps of 0.1 s equal to one second.
constexpr double TimeTolerance = 1e-6;
}  // namespace

RoutineScheduler& RoutineScheduler::Instance() {
    // Never destroyed, so behaviours freed during exit can still reach it.
    static RoutineScheduler& instance = *new RoutineScheduler;
    return instance;
}

std::shared_ptr<RoutineState> RoutineScheduler::Start(Behaviour& owner, Routine::Handle top) {
    auto state = std::make_shared<RoutineState>();
    state->top = top;
    state->resumePoint = top;
    state->owner = &owner;
    state->suspendedFrame = Time::frameCount();
    // Set before the first resume, since waits and nested routines take the state from the
    // promise.
    top.promise().state = state.get();
    states.push_back(state);
    // Counted before Run: a routine that ends without waiting reaches Finish, and its decrement,
    // inside that call.
    ++owner.routineCount;
    Run(*state);
    return state;
}

void RoutineScheduler::Run(RoutineState& state) {
    state.running = true;
    state.resumePoint.resume();
    state.running = false;
    if (state.stopRequested || state.top.done()) Finish(state);
}

void RoutineScheduler::Stop(RoutineState& state) {
    if (state.done) return;
    if (state.running) {
        state.stopRequested = true;
        return;
    }
    Finish(state);
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    // Freeing a frame runs its destructors, which may start routines: walk by index to the current end.
    for (std::size_t i = 0; i < states.size() && owner.routineCount > 0; ++i) {
        std::shared_ptr<RoutineState> state = states[i];
        if (state->owner == &owner) Stop(*state);
    }
}

void RoutineScheduler::Finish(RoutineState& state) {
    if (state.done) return;
    // Marked before the frame is destroyed, so a destructor in it that stops this routine again
    // returns at once.
    state.done = true;
    state.stopRequested = true;
    --state.owner->routineCount;
    state.condition = nullptr;
    // Destroying the outermost frame also frees every routine it awaits.
    if (std::coroutine_handle<> top = std::exchange(state.top, {})) top.destroy();
}

bool RoutineScheduler::IsDue(RoutineState& state) {
    switch (state.kind) {
        case RoutineWait::Kind::Frames:
            return Time::frameCount() >= state.untilFrame;
        case RoutineWait::Kind::ScaledSeconds:
            return Time::time() + TimeTolerance >= state.untilTime;
        case RoutineWait::Kind::RealtimeSeconds:
            return Time::realtimeSinceStartup() + TimeTolerance >= state.untilTime;
        case RoutineWait::Kind::Until:
        case RoutineWait::Kind::While: {
            if (!state.condition) return true;
            state.running = true;
            // Until is due on true and While on false: for While the right side is false, so a
            // false condition compares equal.
            const bool met = state.condition() == (state.kind == RoutineWait::Kind::Until);
            state.running = false;
            if (state.stopRequested) {
                Finish(state);
                return false;
            }
            return met;
        }
    }
    return false;
}

void RoutineScheduler::ResumeDue() {
    const int64_t frame = Time::frameCount();
    const std::size_t count = states.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The copy keeps the state valid if the resumed code starts routines and the vector
        // reallocates.
        std::shared_ptr<RoutineState> state = states[i];
        // A routine that suspended in frame 7 is not looked at before frame 8, even when it waits
        // for 0 seconds.
        if (state->done || state->suspendedFrame >= frame) continue;
        if (IsDue(*state)) Run(*state);
    }
    std::erase_if(states, [](const std::shared_ptr<RoutineState>& state) { return state->done; });
}

std::size_t RoutineScheduler::RunningCount() const {
    std::size_t running = 0;
    for (const auto& state : states) running += state->done ? 0 : 1;
    return running;
}

void RoutineScheduler::Clear() {
    for (std::size_t i = 0; i < states.size(); ++i) {
        std::shared_ptr<RoutineState> state = states[i];
        if (!state->done) Finish(*state);
    }
    states.clear();
}
