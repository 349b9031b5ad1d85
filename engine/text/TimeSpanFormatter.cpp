#include "engine/text/TimeSpanFormatter.h"

#include <cstdint>
#include <optional>

namespace {
struct Parts {
    bool negative;
    uint64_t days;
    int hours, minutes, seconds;
    int fraction;  // 0-9999999 ticks
};

Parts Split(TimeSpan span) {
    int64_t ticks = span.Ticks();
    uint64_t magnitude = ticks < 0 ? 0 - static_cast<uint64_t>(ticks) : static_cast<uint64_t>(ticks);
    Parts p{};
    p.negative = ticks < 0;
    p.days = magnitude / TimeSpan::TicksPerDay;
    p.hours = static_cast<int>(magnitude / TimeSpan::TicksPerHour % 24);
    p.minutes = static_cast<int>(magnitude / TimeSpan::TicksPerMinute % 60);
    p.seconds = static_cast<int>(magnitude / TimeSpan::TicksPerSecond % 60);
    p.fraction = static_cast<int>(magnitude % TimeSpan::TicksPerSecond);
    return p;
}

void AppendPadded(std::string& out, uint64_t value, int width) {
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
    out += digits;
}

// The first `count` of the seven fraction digits; trimmed drops trailing zeros.
void AppendFraction(std::string& out, int fraction, int count, bool trimmed) {
    std::string digits;
    AppendPadded(digits, static_cast<uint64_t>(fraction), 7);
    digits.resize(count);
    if (trimmed)
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
    out += digits;
}

std::string Constant(const Parts& p) {
    std::string out = p.negative ? "-" : "";
    if (p.days > 0) out += std::to_string(p.days) + ".";
    AppendPadded(out, p.hours, 2);
    out += ':';
    AppendPadded(out, p.minutes, 2);
    out += ':';
    AppendPadded(out, p.seconds, 2);
    if (p.fraction > 0) {
        out += '.';
        AppendPadded(out, p.fraction, 7);
    }
    return out;
}

std::string GeneralShort(const Parts& p) {
    std::string out = p.negative ? "-" : "";
    if (p.days > 0) out += std::to_string(p.days) + ":";
    out += std::to_string(p.hours) + ":";
    AppendPadded(out, p.minutes, 2);
    out += ':';
    AppendPadded(out, p.seconds, 2);
    if (p.fraction > 0) {
        out += '.';
        AppendFraction(out, p.fraction, 7, true);
    }
    return out;
}

std::string GeneralLong(const Parts& p) {
    std::string out = p.negative ? "-" : "";
    out += std::to_string(p.days) + ":";
    AppendPadded(out, p.hours, 2);
    out += ':';
    AppendPadded(out, p.minutes, 2);
    out += ':';
    AppendPadded(out, p.seconds, 2);
    out += '.';
    AppendPadded(out, p.fraction, 7);
    return out;
}

std::optional<std::string> Custom(const Parts& p, std::string_view format) {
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
        // "%d" is the single-letter custom form of "d".
        if (c == '%') {
            if (i + 1 >= format.size() || format[i + 1] == '%') return std::nullopt;
            ++i;
            continue;
        }
        int run = 1;
        while (i + run < format.size() && format[i + run] == c) ++run;
        switch (c) {
            case 'd':
                if (run > 8) return std::nullopt;
                AppendPadded(out, p.days, run);
                break;
            case 'h':
            case 'm':
            case 's':
                if (run > 2) return std::nullopt;
                AppendPadded(out, c == 'h' ? p.hours : c == 'm' ? p.minutes : p.seconds, run);
                break;
            case 'f':
            case 'F':
                if (run > 7) return std::nullopt;
                AppendFraction(out, p.fraction, run, c == 'F');
                break;
            default:
                return std::nullopt;
        }
        i += run;
    }
    return out;
}
}  // namespace

std::string TimeSpanFormatter::Format(TimeSpan value, std::string_view format) {
    Parts parts = Split(value);
    if (format.empty() || format == "c" || format == "t" || format == "T") return Constant(parts);
    if (format == "g") return GeneralShort(parts);
    if (format == "G") return GeneralLong(parts);
    if (format.size() == 1) return Constant(parts);  // any other lone letter is no format
    return Custom(parts, format).value_or(Constant(parts));
}
