/*
 * Derives a start time from the seed and installs a UTC source that adds elapsed game time to it.
 */
#include "engine/time/SeededClock.h"

#include "engine/core/Time.h"

DateTime SeededClock::StartOf(int seed) {
    return DateTime(2027, 1, 1).AddTicks(static_cast<int64_t>(seed) * TimeSpan::TicksPerMinute);
}

void SeededClock::Install(int seed) {
    const DateTime start = StartOf(seed);
    SystemClock::SetUtcSource([start] { return start.AddSeconds(Time::unscaledTimeAnyThread()); });
}
