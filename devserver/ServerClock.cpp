/*
 * Computes the time as a base plus the monotonic time since that base was set, or as the base
 * alone when held; a move replaces the pair under the mutex.
 */
#include "devserver/ServerClock.h"

ServerClock::ServerClock() : ServerClock(SystemClock::UtcNow(), false) {}

ServerClock::ServerClock(DateTime start, bool held)
    : base(start), baseAt(std::chrono::steady_clock::now()), held(held) {}

DateTime ServerClock::Now() const {
    std::lock_guard lock(mutex);
    return NowLocked();
}

DateTime ServerClock::MoveForwardTo(DateTime time) {
    std::lock_guard lock(mutex);
    const DateTime now = NowLocked();
    if (time <= now) return now;
    base = time;
    baseAt = std::chrono::steady_clock::now();
    return base;
}

DateTime ServerClock::NowLocked() const {
    if (held) return base;
    const auto elapsed = std::chrono::steady_clock::now() - baseAt;
    // A tick is 100 nanoseconds: 1 ms is 1,000,000 ns, so 10,000 ticks.
    return base.AddTicks(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count() / 100);
}
