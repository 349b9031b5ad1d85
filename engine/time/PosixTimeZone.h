#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/DateTime.h"

// A local zone described by a POSIX TZ rule: "KST-9", "EST5EDT,M3.2.0,M11.1.0", "<+0330>-3:30".
// Offsets in the rule count west of Greenwich; the accessors here count east (UTC+9 is +9 hours).
class PosixTimeZone {
public:
    static PosixTimeZone Utc();
    static std::optional<PosixTimeZone> Parse(std::string_view rule);
    // The rule in the footer of a compiled zone file (TZif version 2 or later).
    static std::optional<PosixTimeZone> FromZoneFile(const std::string& path);

    TimeSpan UtcOffset(DateTime utc) const;
    bool IsDaylightSavingTime(DateTime utc) const;
    DateTime ToLocal(DateTime utc) const;
    // A local time that falls in the spring-forward gap, or twice in the autumn overlap, is read as standard time.
    DateTime ToUtc(DateTime local) const;

    const std::string& StandardName() const { return standardName; }
    const std::string& DaylightName() const { return daylightName; }
    TimeSpan StandardOffset() const { return TimeSpan(standardOffsetSeconds * TimeSpan::TicksPerSecond); }
    TimeSpan DaylightOffset() const { return TimeSpan(daylightOffsetSeconds * TimeSpan::TicksPerSecond); }
    bool HasDaylightSavingTime() const { return !daylightName.empty(); }

private:
    struct Transition {
        enum class Kind { JulianNoLeap, ZeroBasedDay, MonthWeekDay };
        Kind kind = Kind::MonthWeekDay;
        int day = 0;  // Jn: 1-365, n: 0-365, Mm.w.d: weekday 0-6 (Sunday 0)
        int month = 0;
        int week = 0;                 // 1-5, 5 meaning the last such weekday of the month
        int64_t secondsOfDay = 7200;  // local wall time of the change, may be negative or past 24 h
    };

    // Ticks since year 1 (unclamped) of the transition's instant in UTC, given the offset in force before it.
    static int64_t TransitionUtcTicks(const Transition& t, int year, int64_t offsetBeforeSeconds);
    static std::optional<int64_t> ParseOffset(std::string_view& text, int maxHours);
    static bool ParseName(std::string_view& text, std::string& name);
    static bool ParseTransition(std::string_view& text, Transition& t);

    std::string standardName = "UTC";
    std::string daylightName;
    int64_t standardOffsetSeconds = 0;
    int64_t daylightOffsetSeconds = 0;
    Transition start;
    Transition end;
};
