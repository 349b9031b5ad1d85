/*
 * Turns a date-time into text through one custom pattern language. Format first replaces an empty
 * or one-letter format with a full pattern, then Custom passes it to CustomFormat::Format, whose
 * callback appends the text for one run of equal letters at a time. Offset also consults the
 * device's zone. If the pattern is malformed or a run is refused, the text is rebuilt from
 * GeneralPattern, so no partial result gets out.
 */
#include "engine/text/DateTimeFormatter.h"

#include <cstdint>
#include <optional>

#include "engine/text/CustomFormat.h"

namespace {
constexpr const char* MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};
// Indexed by GetDayOfWeek, so the order must start with the day it numbers 0.
constexpr const char* DayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

constexpr std::string_view GeneralPattern = "MM/dd/yyyy HH:mm:ss";

// Fixed words are quoted because their letters could be fields: the M in a bare GMT would print
// the month. GMT and Z are plain text, and no zone conversion goes with them. An unknown letter
// gives an empty view, which Format turns into GeneralPattern.
std::string_view StandardPattern(char letter) {
    switch (letter) {
        case 'd':
            return "MM/dd/yyyy";
        case 'D':
            return "dddd, dd MMMM yyyy";
        case 'f':
            return "dddd, dd MMMM yyyy HH:mm";
        case 'F':
            return "dddd, dd MMMM yyyy HH:mm:ss";
        case 'g':
            return "MM/dd/yyyy HH:mm";
        case 'G':
            return GeneralPattern;
        case 'm':
        case 'M':
            return "MMMM dd";
        case 'o':
        case 'O':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffff";
        case 'r':
        case 'R':
            return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
        case 's':
            return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
        case 't':
            return "HH:mm";
        case 'T':
            return "HH:mm:ss";
        case 'u':
            return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
        case 'y':
        case 'Y':
            return "yyyy MMMM";
    }
    return {};
}

using CustomFormat::AppendFraction;
using CustomFormat::AppendPadded;

std::string Offset(DateTime local, int run) {
    // The sign is taken off before the split into hours, since -30 / 60 is 0 and would lose it. An
    // offset of -210 minutes gives "-3" for z, "-03" for zz and "-03:30" for zzz.
    int64_t minutes = SystemClock::UtcOffset(SystemClock::ToUtc(local)).Ticks() / TimeSpan::TicksPerMinute;
    std::string out = minutes < 0 ? "-" : "+";
    const auto magnitude = static_cast<uint64_t>(minutes < 0 ? -minutes : minutes);
    AppendPadded(out, magnitude / 60, run >= 2 ? 2 : 1);
    if (run >= 3) {
        out += ':';
        AppendPadded(out, magnitude % 60, 2);
    }
    return out;
}

std::optional<std::string> Custom(DateTime value, std::string_view format) {
    const int year = value.Year(), month = value.Month(), day = value.Day(), hour = value.Hour();
    const int fraction = static_cast<int>(value.Ticks() % TimeSpan::TicksPerSecond);
    return CustomFormat::Format(format, [&](std::string& out, char c, int run) {
        const int two = run > 2 ? 2 : run;
        switch (c) {
            case 'y':
                // The run is also the minimum width: 2005 gives "5" for y, "05" for yy and "02005"
                // for yyyyy.
                AppendPadded(out, run <= 2 ? year % 100 : year, run);
                return true;
            case 'M':
                if (run <= 2)
                    AppendPadded(out, month, run);
                else
                    out += run == 3 ? std::string(MonthNames[month - 1], 3) : MonthNames[month - 1];
                return true;
            case 'd': {
                const char* name = DayNames[static_cast<int>(value.GetDayOfWeek())];
                if (run <= 2)
                    AppendPadded(out, day, run);
                else
                    out += run == 3 ? std::string(name, 3) : name;
                return true;
            }
            case 'h':
                // Midnight and noon both show as 12, while hour 13 shows as 1.
                AppendPadded(out, hour % 12 == 0 ? 12 : hour % 12, two);
                return true;
            case 'H':
                AppendPadded(out, hour, two);
                return true;
            case 'm':
                AppendPadded(out, value.Minute(), two);
                return true;
            case 's':
                AppendPadded(out, value.Second(), two);
                return true;
            case 'f':
            case 'F': {
                // The fraction has seven digits, so a longer run is refused and the whole format
                // falls back to GeneralPattern.
                if (run > 7) return false;
                std::string digits;
                // Digits are cut, not rounded: with 1200000 ticks, fff gives "120" and FFF gives
                // "12". They go to a separate string so that an empty result can be noticed below.
                AppendFraction(digits, fraction, run, c == 'F');
                // A zero fraction under 'F' takes its point with it.
                if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
                out += digits;
                return true;
            }
            case 't':
                out += run == 1 ? (hour < 12 ? "A" : "P") : (hour < 12 ? "AM" : "PM");
                return true;
            case 'z':
                out += Offset(value, run);
                return true;
            case 'K':
                return true;
            case 'g':
                out += "A.D.";
                return true;
            default:
                out.append(run, c);
                return true;
        }
    });
}
}  // namespace

std::string DateTimeFormatter::Format(DateTime value, std::string_view format) {
    if (format.empty()) format = GeneralPattern;
    if (format.size() == 1) {
        format = StandardPattern(format[0]);
        // One character alone is looked up as a standard letter, so a bare day number needs "%d",
        // which is two characters long and goes to Custom as it is.
        if (format.empty()) format = GeneralPattern;
    }
    if (auto text = Custom(value, format)) return *text;
    // GeneralPattern has no quotes or escapes and no run that the callback refuses, so this result
    // holds a value and can be dereferenced.
    return *Custom(value, GeneralPattern);
}
