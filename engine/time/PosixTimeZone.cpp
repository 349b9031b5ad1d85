/*
 * Turns a POSIX TZ rule into offsets and uses them to convert between UTC and local time. Parsing
 * consumes one string_view from the front: each helper strips what it accepts and reports failure
 * through its return value, so the order of calls in Parse is the grammar. Offsets are negated
 * once, in Parse, and everything after that counts east of Greenwich. The conversions depend on
 * IsDaylightSavingTime, which works out both changes of the year afresh as UTC ticks and keeps
 * nothing between calls.
 */
#include "engine/time/PosixTimeZone.h"

#include <cctype>
#include <fstream>
#include <iterator>

namespace {
bool TakeChar(std::string_view& text, char c) {
    if (text.empty() || text.front() != c) return false;
    text.remove_prefix(1);
    return true;
}

// Takes at most maxDigits digits and leaves further ones in text for the caller's next step to
// meet. The callers ask for three at most, so value cannot overflow. False means that no digit was
// there.
bool ReadNumber(std::string_view& text, int maxDigits, int& value) {
    int digits = 0;
    value = 0;
    while (digits < maxDigits && !text.empty() && std::isdigit(static_cast<unsigned char>(text.front()))) {
        value = value * 10 + (text.front() - '0');
        text.remove_prefix(1);
        ++digits;
    }
    return digits > 0;
}

int64_t DayTicks(int year, int month, int day) {
    return DateTime(year, month, day).Ticks();
}
}  // namespace

PosixTimeZone PosixTimeZone::Utc() {
    return PosixTimeZone();
}

// Accepts a bare run of letters, or a form in angle brackets that may also hold digits and signs.
// "KST-9" stops at the minus and leaves "-9" for ParseOffset, while "<+0330>-3:30" needs the
// brackets because the sign belongs to the name. The minimum of three characters also means that
// an empty name fails.
bool PosixTimeZone::ParseName(std::string_view& text, std::string& name) {
    name.clear();
    if (TakeChar(text, '<')) {
        size_t close = text.find('>');
        if (close == std::string_view::npos) return false;
        for (char c : text.substr(0, close))
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-') return false;
        name = std::string(text.substr(0, close));
        text.remove_prefix(close + 1);
    } else {
        while (!text.empty() && std::isalpha(static_cast<unsigned char>(text.front()))) {
            name += text.front();
            text.remove_prefix(1);
        }
    }
    return name.size() >= 3;
}

// [+|-]hh[:mm[:ss]] in seconds, positive as written.
std::optional<int64_t> PosixTimeZone::ParseOffset(std::string_view& text, int maxHours) {
    int sign = 1;
    if (TakeChar(text, '-'))
        sign = -1;
    else
        TakeChar(text, '+');
    int hours = 0, minutes = 0, seconds = 0;
    if (!ReadNumber(text, 3, hours) || hours > maxHours) return std::nullopt;
    if (TakeChar(text, ':')) {
        if (!ReadNumber(text, 2, minutes) || minutes > 59) return std::nullopt;
        if (TakeChar(text, ':') && (!ReadNumber(text, 2, seconds) || seconds > 59)) return std::nullopt;
    }
    // The sign covers the whole sum: "-3:30" gives -(10800 + 1800) = -12600, not minus three hours
    // plus thirty minutes.
    return sign * (int64_t{hours} * 3600 + minutes * 60 + seconds);
}

// Jn, n or Mm.w.d, then an optional /time.
bool PosixTimeZone::ParseTransition(std::string_view& text, Transition& t) {
    // Resets every field, so secondsOfDay is 02:00 unless a /time follows.
    t = Transition();
    if (TakeChar(text, 'M')) {
        t.kind = Transition::Kind::MonthWeekDay;
        if (!ReadNumber(text, 2, t.month) || t.month < 1 || t.month > 12) return false;
        if (!TakeChar(text, '.') || !ReadNumber(text, 1, t.week) || t.week < 1 || t.week > 5) return false;
        // Weekday 0 is valid and needs no lower check, since ReadNumber yields no negative values.
        if (!TakeChar(text, '.') || !ReadNumber(text, 1, t.day) || t.day > 6) return false;
    } else if (TakeChar(text, 'J')) {
        t.kind = Transition::Kind::JulianNoLeap;
        if (!ReadNumber(text, 3, t.day) || t.day < 1 || t.day > 365) return false;
    } else {
        t.kind = Transition::Kind::ZeroBasedDay;
        if (!ReadNumber(text, 3, t.day) || t.day > 365) return false;
    }
    if (TakeChar(text, '/')) {
        // The wide limit and the optional sign let a change fall days before or after the day the
        // rule names.
        auto seconds = ParseOffset(text, 167);
        if (!seconds) return false;
        t.secondsOfDay = *seconds;
    }
    return true;
}

std::optional<PosixTimeZone> PosixTimeZone::Parse(std::string_view rule) {
    PosixTimeZone zone;
    std::string_view text = rule;
    if (!ParseName(text, zone.standardName)) return std::nullopt;
    auto standardWest = ParseOffset(text, 24);
    if (!standardWest) return std::nullopt;
    // "KST-9" parses to -32400 seconds west and is stored as +32400 east.
    zone.standardOffsetSeconds = -*standardWest;
    // A name and an offset alone make a complete rule; daylightName stays empty, which is what
    // HasDaylightSavingTime tests.
    if (text.empty()) return zone;

    if (!ParseName(text, zone.daylightName)) return std::nullopt;
    // Daylight time is one hour ahead of standard time unless the rule states its own offset:
    // "EST5EDT" gives -18000 + 3600 = -14400.
    zone.daylightOffsetSeconds = zone.standardOffsetSeconds + 3600;
    if (!text.empty() && text.front() != ',') {
        auto daylightWest = ParseOffset(text, 24);
        if (!daylightWest) return std::nullopt;
        zone.daylightOffsetSeconds = -*daylightWest;
    }
    if (text.empty()) {
        // No transition rule: the United States rule, as most C libraries assume.
        std::string_view fallback = ",M3.2.0,M11.1.0";
        text = fallback;
    }
    if (!TakeChar(text, ',') || !ParseTransition(text, zone.start)) return std::nullopt;
    if (!TakeChar(text, ',') || !ParseTransition(text, zone.end)) return std::nullopt;
    // Text left over refuses the whole rule instead of being ignored.
    if (!text.empty()) return std::nullopt;
    return zone;
}

std::optional<PosixTimeZone> PosixTimeZone::FromZoneFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::string data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The fifth byte is the format version; version 1 files hold a zero byte there and have no
    // footer. The size check also keeps the subtractions below from wrapping.
    if (data.size() < 6 || data.compare(0, 4, "TZif") != 0 || data[4] < '2') return std::nullopt;
    // The footer is the last line, framed by newlines.
    if (data.back() != '\n') return std::nullopt;
    // The search starts before the final newline, so it finds the one that opens the footer. With
    // that newline at 100 and a size of 107, the rule is the 107 - 100 - 2 = 5 characters between
    // them, as in "KST-9". An empty footer fails in Parse.
    size_t open = data.rfind('\n', data.size() - 2);
    if (open == std::string::npos) return std::nullopt;
    return Parse(std::string_view(data).substr(open + 1, data.size() - open - 2));
}

int64_t PosixTimeZone::TransitionUtcTicks(const Transition& t, int year, int64_t offsetBeforeSeconds) {
    int64_t dayTicks = 0;
    switch (t.kind) {
        case Transition::Kind::JulianNoLeap: {
            // Day 60 is March 1 in every year: February 29 is never counted.
            int zeroBased = t.day - 1 + (DateTime::IsLeapYear(year) && t.day >= 60 ? 1 : 0);
            dayTicks = DayTicks(year, 1, 1) + zeroBased * TimeSpan::TicksPerDay;
            break;
        }
        case Transition::Kind::ZeroBasedDay:
            dayTicks = DayTicks(year, 1, 1) + t.day * TimeSpan::TicksPerDay;
            break;
        case Transition::Kind::MonthWeekDay: {
            int firstWeekday = static_cast<int>(DateTime(year, t.month, 1).GetDayOfWeek());
            // Finds the first wanted weekday, then adds whole weeks. For M3.2.0 in 2024, 1 March
            // is a Friday (5), so the day is 1 + (0 - 5 + 7) % 7 + 7 = 10. Week 5 can run past the
            // end of the month, and the loop then steps back to the last such weekday.
            int day = 1 + (t.day - firstWeekday + 7) % 7 + 7 * (t.week - 1);
            while (day > DateTime::DaysInMonth(year, t.month)) day -= 7;
            dayTicks = DayTicks(year, t.month, day);
            break;
        }
    }
    // Subtracting the earlier offset turns wall time into UTC: 02:00 at UTC-5 is 7200 + 18000 =
    // 25200 seconds, or 07:00 UTC.
    return dayTicks + (t.secondsOfDay - offsetBeforeSeconds) * TimeSpan::TicksPerSecond;
}

bool PosixTimeZone::IsDaylightSavingTime(DateTime utc) const {
    if (!HasDaylightSavingTime()) return false;
    // The rule's dates are local, so the year must be too: at UTC+9, 20:00 UTC on 31 December
    // already belongs to the next year.
    int year = utc.AddSeconds(static_cast<double>(standardOffsetSeconds)).Year();
    // Each change is measured with the offset in force just before it, standard for the start and
    // daylight for the end. Swapping them would shift both instants by the difference between the
    // offsets.
    int64_t begins = TransitionUtcTicks(start, year, standardOffsetSeconds);
    int64_t ends = TransitionUtcTicks(end, year, daylightOffsetSeconds);
    int64_t t = utc.Ticks();
    if (begins < ends) return t >= begins && t < ends;
    return !(t >= ends && t < begins);  // southern hemisphere: daylight time spans the new year
}

TimeSpan PosixTimeZone::UtcOffset(DateTime utc) const {
    return IsDaylightSavingTime(utc) ? DaylightOffset() : StandardOffset();
}

DateTime PosixTimeZone::ToLocal(DateTime utc) const {
    return utc + UtcOffset(utc);
}

DateTime PosixTimeZone::ToUtc(DateTime local) const {
    // The daylight reading wins only if both candidate instants lie in daylight time. With EST5EDT
    // in July, 12:00 gives 17:00 UTC and then 16:00 UTC, both daylight, so 16:00 is returned. In
    // the spring gap, 02:30 gives 07:30 UTC, but the daylight reading, 06:30 UTC, precedes the
    // change at 07:00, so 07:30 stands.
    DateTime asStandard = local - StandardOffset();
    if (!HasDaylightSavingTime() || !IsDaylightSavingTime(asStandard)) return asStandard;
    DateTime asDaylight = local - DaylightOffset();
    if (IsDaylightSavingTime(asDaylight)) return asDaylight;
    return asStandard;
}
