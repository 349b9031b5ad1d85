#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

// A length of time in 100-ns ticks.
class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks(ticks) {}
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds);

    static TimeSpan FromDays(double days);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMilliseconds(double milliseconds);

    constexpr int64_t Ticks() const { return ticks; }
    // Whole components, signed like the span: days, then 0-23 hours, 0-59 minutes and seconds, 0-999 ms.
    int Days() const;
    int Hours() const;
    int Minutes() const;
    int Seconds() const;
    int Milliseconds() const;
    double TotalDays() const;
    double TotalHours() const;
    double TotalMinutes() const;
    double TotalSeconds() const;
    double TotalMilliseconds() const;

    constexpr auto operator<=>(const TimeSpan&) const = default;
    TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks + other.ticks); }
    TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks - other.ticks); }
    TimeSpan operator-() const { return TimeSpan(-ticks); }

private:
    int64_t ticks = 0;
};

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar date and time held as 100-ns ticks since 0001-01-01 00:00:00 (proleptic Gregorian).
// It carries no zone: whether a value is local or UTC is the caller's knowledge.
class DateTime {
public:
    static constexpr int64_t MinTicks = 0;
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks) : ticks(ticks) {}
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static DateTime MinValue() { return DateTime(MinTicks); }
    static DateTime MaxValue() { return DateTime(MaxTicks); }
    static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static int DaysInMonth(int year, int month);
    static bool IsLeapYear(int year);

    // The injected clock (see SystemClock).
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today();

    constexpr int64_t Ticks() const { return ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    int DayOfYear() const;
    DayOfWeek GetDayOfWeek() const;
    DateTime Date() const;
    TimeSpan TimeOfDay() const;

    // Results outside the representable range clamp to MinValue or MaxValue.
    DateTime Add(TimeSpan span) const;
    DateTime AddTicks(int64_t value) const;
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // The day clamps to the length of the target month (Jan 31 + 1 month = Feb 28 or 29).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    constexpr auto operator<=>(const DateTime&) const = default;
    TimeSpan operator-(DateTime other) const { return TimeSpan(ticks - other.ticks); }
    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return Add(-span); }

    // "MM/dd/yyyy HH:mm:ss", the invariant general form of saves and backend texts.
    std::string ToInvariantString() const;
    // Reads "M/d/yyyy H:mm:ss" (one or two digits for month, day, hour), "yyyy-MM-dd HH:mm:ss",
    // "yyyy-MM-ddTHH:mm:ss[.fffffff][Z|+hh:mm]" (an offset or Z is converted to UTC); nothing else.
    static std::optional<DateTime> ParseInvariant(const std::string& text);

    // Unix seconds (UTC) and back.
    int64_t ToUnixSeconds() const;
    static DateTime FromUnixSeconds(int64_t seconds);

private:
    int64_t ticks = 0;
};

// The source of "now": real by default; tests and the fast runner install their own.
// The local zone is a POSIX TZ rule ("UTC0", "KST-9", "EST5EDT,M3.2.0,M11.1.0"); default: the TZ environment
// (a rule, or a zone file name whose rule footer is read), else UTC.
class SystemClock {
public:
    using UtcSource = std::function<DateTime()>;

    static DateTime UtcNow();
    static DateTime Now();
    static DateTime ToLocal(DateTime utc);
    static DateTime ToUtc(DateTime local);
    // Offset of local time from UTC at a UTC instant.
    static TimeSpan UtcOffset(DateTime utc);

    static void SetUtcSource(UtcSource source);
    static void SetFixedUtc(DateTime utc);
    // Returns false and keeps the old zone when the rule cannot be read.
    static bool SetTimeZone(const std::string& posixRule);
    static void Reset();
};
