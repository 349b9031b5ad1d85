#include "engine/time/DateTime.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/core/Debug.h"

namespace {
constexpr int64_t DaysPer400Years = 146097;
constexpr int64_t DaysPer100Years = 36524;
constexpr int64_t DaysPer4Years = 1461;
constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 00:00:00

constexpr int DaysBeforeMonth[2][13] = {
    {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365},
    {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366},
};

int64_t DaysBeforeYear(int year) {
    int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

// Days since 0001-01-01 for a valid date.
int64_t DayNumber(int year, int month, int day) {
    return DaysBeforeYear(year) + DaysBeforeMonth[DateTime::IsLeapYear(year)][month - 1] + day - 1;
}

struct Civil {
    int year, month, day, dayOfYear;  // dayOfYear counts from 1
};

Civil FromDayNumber(int64_t n) {
    int64_t cycles400 = n / DaysPer400Years;
    n -= cycles400 * DaysPer400Years;
    int64_t cycles100 = n / DaysPer100Years;
    if (cycles100 == 4) cycles100 = 3;  // the last day of a 400-year cycle
    n -= cycles100 * DaysPer100Years;
    int64_t cycles4 = n / DaysPer4Years;
    n -= cycles4 * DaysPer4Years;
    int64_t years = n / 365;
    if (years == 4) years = 3;  // the last day of a leap cycle
    n -= years * 365;
    Civil c{};
    c.year = static_cast<int>(cycles400 * 400 + cycles100 * 100 + cycles4 * 4 + years + 1);
    c.dayOfYear = static_cast<int>(n) + 1;
    const int* before = DaysBeforeMonth[DateTime::IsLeapYear(c.year)];
    int month = 1;
    while (n >= before[month]) ++month;
    c.month = month;
    c.day = static_cast<int>(n) - before[month - 1] + 1;
    return c;
}

int64_t ClampTicks(int64_t ticks) {
    if (ticks < DateTime::MinTicks) return DateTime::MinTicks;
    if (ticks > DateTime::MaxTicks) return DateTime::MaxTicks;
    return ticks;
}

DateTime AddScaled(int64_t ticks, double value, int64_t ticksPerUnit) {
    double delta = value * static_cast<double>(ticksPerUnit);
    if (std::isnan(delta)) return DateTime(ticks);
    double target = static_cast<double>(ticks) + delta;
    if (target <= static_cast<double>(DateTime::MinTicks)) return DateTime::MinValue();
    if (target >= static_cast<double>(DateTime::MaxTicks)) return DateTime::MaxValue();
    return DateTime(ClampTicks(ticks + std::llround(delta)));
}

void AppendDigits(std::string& out, int value, int width) {
    char buffer[12];
    int n = 0;
    do {
        buffer[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0);
    for (int i = n; i < width; ++i) out += '0';
    while (n > 0) out += buffer[--n];
}

// A cursor over a date-time text that reads fixed runs of digits and single characters.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text(text) {}
    bool AtEnd() const { return pos == text.size(); }
    bool Peek(char c) const { return pos < text.size() && text[pos] == c; }
    bool Take(char c) {
        if (!Peek(c)) return false;
        ++pos;
        return true;
    }
    // Reads between minDigits and maxDigits digits.
    bool Number(int minDigits, int maxDigits, int& value, int* count = nullptr) {
        int n = 0;
        value = 0;
        while (n < maxDigits && pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            value = value * 10 + (text[pos++] - '0');
            ++n;
        }
        if (count) *count = n;
        return n >= minDigits;
    }

private:
    std::string_view text;
    size_t pos = 0;
};

std::optional<DateTime> Build(int year, int month, int day, int hour, int minute, int second, int64_t fractionTicks) {
    if (!DateTime::IsValid(year, month, day, hour, minute, second)) return std::nullopt;
    return DateTime(year, month, day, hour, minute, second).AddTicks(fractionTicks);
}

// "M/d/yyyy H:mm:ss"
std::optional<DateTime> ParseSlashed(std::string_view text) {
    Scanner s(text);
    int month, day, year, hour, minute, second;
    if (!s.Number(1, 2, month) || !s.Take('/') || !s.Number(1, 2, day) || !s.Take('/') || !s.Number(4, 4, year) ||
        !s.Take(' ') || !s.Number(1, 2, hour) || !s.Take(':') || !s.Number(2, 2, minute) || !s.Take(':') ||
        !s.Number(2, 2, second) || !s.AtEnd())
        return std::nullopt;
    return Build(year, month, day, hour, minute, second, 0);
}

// "yyyy-MM-dd HH:mm:ss" and "yyyy-MM-ddTHH:mm:ss[.fffffff][Z|+hh:mm|-hh:mm]"
std::optional<DateTime> ParseIso(std::string_view text) {
    Scanner s(text);
    int year, month, day, hour, minute, second;
    if (!s.Number(4, 4, year) || !s.Take('-') || !s.Number(2, 2, month) || !s.Take('-') || !s.Number(2, 2, day))
        return std::nullopt;
    bool iso = s.Take('T');
    if (!iso && !s.Take(' ')) return std::nullopt;
    if (!s.Number(2, 2, hour) || !s.Take(':') || !s.Number(2, 2, minute) || !s.Take(':') || !s.Number(2, 2, second))
        return std::nullopt;
    if (!iso) {
        if (!s.AtEnd()) return std::nullopt;
        return Build(year, month, day, hour, minute, second, 0);
    }
    int64_t fraction = 0;
    if (s.Take('.')) {
        int value, digits;
        if (!s.Number(1, 7, value, &digits)) return std::nullopt;
        fraction = value;
        for (int i = digits; i < 7; ++i) fraction *= 10;
    }
    int64_t offsetTicks = 0;
    if (!s.Take('Z') && (s.Peek('+') || s.Peek('-'))) {
        int sign = s.Take('+') ? 1 : -1;
        s.Take('-');
        int offHours, offMinutes;
        if (!s.Number(2, 2, offHours) || !s.Take(':') || !s.Number(2, 2, offMinutes) || offHours > 14 ||
            offMinutes > 59)
            return std::nullopt;
        offsetTicks = sign * (offHours * TimeSpan::TicksPerHour + offMinutes * TimeSpan::TicksPerMinute);
    }
    if (!s.AtEnd()) return std::nullopt;
    auto local = Build(year, month, day, hour, minute, second, fraction);
    if (!local) return std::nullopt;
    int64_t utc = local->Ticks() - offsetTicks;
    if (utc < DateTime::MinTicks || utc > DateTime::MaxTicks) return std::nullopt;
    return DateTime(utc);
}
}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    if (!IsValid(year, month, day, hour, minute, second) || millisecond < 0 || millisecond > 999) {
        Debug::LogError("DateTime: invalid date " + std::to_string(year) + "-" + std::to_string(month) + "-" +
                        std::to_string(day) + " " + std::to_string(hour) + ":" + std::to_string(minute) + ":" +
                        std::to_string(second) + "." + std::to_string(millisecond));
        return;
    }
    ticks = DayNumber(year, month, day) * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour +
            minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
            millisecond * TimeSpan::TicksPerMillisecond;
}

bool DateTime::IsLeapYear(int year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12 || year < 1 || year > 9999) return 0;
    const int* before = DaysBeforeMonth[IsLeapYear(year)];
    return before[month] - before[month - 1];
}

bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
           hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

DateTime DateTime::Now() {
    return SystemClock::Now();
}
DateTime DateTime::UtcNow() {
    return SystemClock::UtcNow();
}
DateTime DateTime::Today() {
    return SystemClock::Now().Date();
}

int DateTime::Year() const {
    return FromDayNumber(ticks / TimeSpan::TicksPerDay).year;
}
int DateTime::Month() const {
    return FromDayNumber(ticks / TimeSpan::TicksPerDay).month;
}
int DateTime::Day() const {
    return FromDayNumber(ticks / TimeSpan::TicksPerDay).day;
}
int DateTime::DayOfYear() const {
    return FromDayNumber(ticks / TimeSpan::TicksPerDay).dayOfYear;
}
int DateTime::Hour() const {
    return static_cast<int>(ticks / TimeSpan::TicksPerHour % 24);
}
int DateTime::Minute() const {
    return static_cast<int>(ticks / TimeSpan::TicksPerMinute % 60);
}
int DateTime::Second() const {
    return static_cast<int>(ticks / TimeSpan::TicksPerSecond % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(ticks / TimeSpan::TicksPerMillisecond % 1000);
}

// 0001-01-01 was a Monday.
DayOfWeek DateTime::GetDayOfWeek() const {
    return static_cast<DayOfWeek>((ticks / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const {
    return DateTime(ticks - ticks % TimeSpan::TicksPerDay);
}
TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan(ticks % TimeSpan::TicksPerDay);
}

DateTime DateTime::Add(TimeSpan span) const {
    return AddTicks(span.Ticks());
}

DateTime DateTime::AddTicks(int64_t value) const {
    int64_t result;
    if (__builtin_add_overflow(ticks, value, &result)) return value > 0 ? MaxValue() : MinValue();
    return DateTime(ClampTicks(result));
}

DateTime DateTime::AddMilliseconds(double value) const {
    return AddScaled(ticks, value, TimeSpan::TicksPerMillisecond);
}
DateTime DateTime::AddSeconds(double value) const {
    return AddScaled(ticks, value, TimeSpan::TicksPerSecond);
}
DateTime DateTime::AddMinutes(double value) const {
    return AddScaled(ticks, value, TimeSpan::TicksPerMinute);
}
DateTime DateTime::AddHours(double value) const {
    return AddScaled(ticks, value, TimeSpan::TicksPerHour);
}
DateTime DateTime::AddDays(double value) const {
    return AddScaled(ticks, value, TimeSpan::TicksPerDay);
}

DateTime DateTime::AddMonths(int months) const {
    Civil c = FromDayNumber(ticks / TimeSpan::TicksPerDay);
    int64_t total = int64_t{c.year} * 12 + (c.month - 1) + months;
    if (total < 12) return MinValue();
    if (total >= int64_t{10000} * 12) return MaxValue();
    int year = static_cast<int>(total / 12);
    int month = static_cast<int>(total % 12) + 1;
    int day = std::min(c.day, DaysInMonth(year, month));
    return DateTime(DayNumber(year, month, day) * TimeSpan::TicksPerDay + ticks % TimeSpan::TicksPerDay);
}

DateTime DateTime::AddYears(int years) const {
    int64_t months = int64_t{years} * 12;
    if (months > 10000 * 12) return MaxValue();
    if (months < -10000 * 12) return MinValue();
    return AddMonths(static_cast<int>(months));
}

std::string DateTime::ToInvariantString() const {
    Civil c = FromDayNumber(ticks / TimeSpan::TicksPerDay);
    std::string out;
    out.reserve(19);
    AppendDigits(out, c.month, 2);
    out += '/';
    AppendDigits(out, c.day, 2);
    out += '/';
    AppendDigits(out, c.year, 4);
    out += ' ';
    AppendDigits(out, Hour(), 2);
    out += ':';
    AppendDigits(out, Minute(), 2);
    out += ':';
    AppendDigits(out, Second(), 2);
    return out;
}

std::optional<DateTime> DateTime::ParseInvariant(const std::string& text) {
    if (text.find('/') != std::string::npos) return ParseSlashed(text);
    return ParseIso(text);
}

int64_t DateTime::ToUnixSeconds() const {
    int64_t delta = ticks - UnixEpochTicks;
    int64_t seconds = delta / TimeSpan::TicksPerSecond;
    if (delta % TimeSpan::TicksPerSecond < 0) --seconds;  // floor, so instants before 1970 round down
    return seconds;
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
    constexpr int64_t minSeconds = (MinTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    constexpr int64_t maxSeconds = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    if (seconds < minSeconds) return MinValue();
    if (seconds > maxSeconds) return MaxValue();
    return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond);
}
