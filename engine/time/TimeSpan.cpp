/*
 * Builds time spans from whole components or fractional units and takes them apart again. The
 * factories share one rounding conversion, the component getters use integer arithmetic and the
 * totals use floating point.
 */
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/time/DateTime.h"

namespace {
// Rounds to the nearest tick; NaN gives zero and values past the range saturate.
TimeSpan FromScaled(double value, int64_t ticksPerUnit) {
    double ticks = value * static_cast<double>(ticksPerUnit);
    // NaN must be caught first: it fails both range comparisons below and would reach llround,
    // which has no meaningful result for it.
    if (std::isnan(ticks)) return TimeSpan();
    constexpr double limit = 9.2233720368547748e18;  // 2^63, the first double past int64
    if (ticks >= limit) return TimeSpan(std::numeric_limits<int64_t>::max());
    if (ticks <= -limit) return TimeSpan(std::numeric_limits<int64_t>::min());
    return TimeSpan(std::llround(ticks));
}
}  // namespace

// Components need not be in their usual ranges: 0 hours and 90 minutes make an hour and a half.
// Widening to 64 bits keeps the sum from overflowing int, as 1,000,000 hours are already
// 3,600,000,000 seconds.
TimeSpan::TimeSpan(int hours, int minutes, int seconds)
    : ticks((int64_t{hours} * 3600 + int64_t{minutes} * 60 + seconds) * TicksPerSecond) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds)
    : ticks((int64_t{days} * 86400 + int64_t{hours} * 3600 + int64_t{minutes} * 60 + seconds) * TicksPerSecond) {}

TimeSpan TimeSpan::FromDays(double days) {
    return FromScaled(days, TicksPerDay);
}
TimeSpan TimeSpan::FromHours(double hours) {
    return FromScaled(hours, TicksPerHour);
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return FromScaled(minutes, TicksPerMinute);
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return FromScaled(seconds, TicksPerSecond);
}
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return FromScaled(milliseconds, TicksPerMillisecond);
}

int TimeSpan::Days() const {
    return static_cast<int>(ticks / TicksPerDay);
}
int TimeSpan::Hours() const {
    // Division truncates toward zero and the remainder keeps the sign, so a span of -90 minutes
    // gives -1 here and -30 from Minutes.
    return static_cast<int>(ticks / TicksPerHour % 24);
}
int TimeSpan::Minutes() const {
    return static_cast<int>(ticks / TicksPerMinute % 60);
}
int TimeSpan::Seconds() const {
    return static_cast<int>(ticks / TicksPerSecond % 60);
}
int TimeSpan::Milliseconds() const {
    return static_cast<int>(ticks / TicksPerMillisecond % 1000);
}

double TimeSpan::TotalDays() const {
    // Dividing as double keeps the fraction: 36 hours give 1.5 here but 1 from Days.
    return static_cast<double>(ticks) / TicksPerDay;
}
double TimeSpan::TotalHours() const {
    return static_cast<double>(ticks) / TicksPerHour;
}
double TimeSpan::TotalMinutes() const {
    return static_cast<double>(ticks) / TicksPerMinute;
}
double TimeSpan::TotalSeconds() const {
    return static_cast<double>(ticks) / TicksPerSecond;
}
double TimeSpan::TotalMilliseconds() const {
    return static_cast<double>(ticks) / TicksPerMillisecond;
}
