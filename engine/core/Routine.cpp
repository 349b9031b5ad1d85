/*
 * Passes control between nested coroutines by returning the handle to run next. Awaiting a routine
 * gives the child the shared state and a link back, then enters it; finishing returns to the
 * awaiting routine. An exception is logged and ends the whole chain through stopRequested.
 */
#include "engine/core/Routine.h"

#include <exception>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/RoutineScheduler.h"

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

void Routine::promise_type::unhandled_exception() {
    std::string what = "unknown exception";
    try {
        throw;
    } catch (const std::exception& error) {
        what = error.what();
    } catch (...) {
    }
    Debug::LogException("Routine stopped by an exception: " + what);
    // The routine and every routine awaiting it end here.
    if (state) state->stopRequested = true;
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    // Once a stop is requested the parent must not run on, so control falls back to
    // RoutineScheduler::Run, which finishes the state.
    if (promise.parent && !(promise.state && promise.state->stopRequested)) return promise.parent;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle awaiting) noexcept {
    child.promise().state = awaiting.promise().state;
    child.promise().parent = awaiting;
    return child;
}
