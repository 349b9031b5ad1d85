#include "engine/text/DateTimeFormatter.h"

#include <cstdint>
#include <optional>

namespace {
constexpr const char* MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};
constexpr const char* DayNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

constexpr std::string_view GeneralPattern = "MM/dd/yyyy HH:mm:ss";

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

void AppendPadded(std::string& out, int64_t value, int width) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
    out += digits;
}

std::string Offset(DateTime local, int run) {
    int64_t minutes = SystemClock::UtcOffset(SystemClock::ToUtc(local)).Ticks() / TimeSpan::TicksPerMinute;
    std::string out = minutes < 0 ? "-" : "+";
    AppendPadded(out, minutes / 60, run >= 2 ? 2 : 1);
    if (run >= 3) {
        out += ':';
        AppendPadded(out, minutes % 60, 2);
    }
    return out;
}

std::optional<std::string> Custom(DateTime value, std::string_view format) {
    const int year = value.Year(), month = value.Month(), day = value.Day(), hour = value.Hour();
    const int fraction = static_cast<int>(value.Ticks() % TimeSpan::TicksPerSecond);
    std::string out;
    for (size_t i = 0; i < format.size();) {
        char c = format[i];
        if (c == '\\') {
            if (i + 1 >= format.size()) return std::nullopt;
            out += format[i + 1];
            i += 2;
            continue;
        }
        if (c == '\'' || c == '"') {
            size_t close = format.find(c, i + 1);
            if (close == std::string_view::npos) return std::nullopt;
            out += format.substr(i + 1, close - i - 1);
            i = close + 1;
            continue;
        }
        if (c == '%') {
            if (i + 1 >= format.size() || format[i + 1] == '%') return std::nullopt;
            ++i;
            continue;
        }
        int run = 1;
        while (i + run < format.size() && format[i + run] == c) ++run;
        const int two = run > 2 ? 2 : run;
        switch (c) {
            case 'y':
                if (run <= 2)
                    AppendPadded(out, year % 100, run);
                else
                    AppendPadded(out, year, run);
                break;
            case 'M':
                if (run <= 2)
                    AppendPadded(out, month, run);
                else
                    out += run == 3 ? std::string(MonthNames[month - 1], 3) : MonthNames[month - 1];
                break;
            case 'd': {
                const char* name = DayNames[static_cast<int>(value.GetDayOfWeek())];
                if (run <= 2)
                    AppendPadded(out, day, run);
                else
                    out += run == 3 ? std::string(name, 3) : name;
                break;
            }
            case 'h':
                AppendPadded(out, hour % 12 == 0 ? 12 : hour % 12, two);
                break;
            case 'H':
                AppendPadded(out, hour, two);
                break;
            case 'm':
                AppendPadded(out, value.Minute(), two);
                break;
            case 's':
                AppendPadded(out, value.Second(), two);
                break;
            case 'f':
            case 'F': {
                if (run > 7) return std::nullopt;
                std::string digits;
                AppendPadded(digits, fraction, 7);
                digits.resize(run);
                if (c == 'F') {
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                    // A zero fraction takes its point with it.
                    if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += digits;
                break;
            }
            case 't':
                out += run == 1 ? (hour < 12 ? "A" : "P") : (hour < 12 ? "AM" : "PM");
                break;
            case 'z':
                out += Offset(value, run);
                break;
            case 'K':
                break;
            case 'g':
                out += "A.D.";
                break;
            default:
                out.append(run, c);
                break;
        }
        i += run;
    }
    return out;
}
}  // namespace

std::string DateTimeFormatter::Format(DateTime value, std::string_view format) {
    if (format.empty()) format = GeneralPattern;
    if (format.size() == 1) {
        format = StandardPattern(format[0]);
        if (format.empty()) format = GeneralPattern;
    }
    if (auto text = Custom(value, format)) return *text;
    return *Custom(value, GeneralPattern);
}
