#include "engine/text/TimeSpanFormatter.h"

#include <cstdint>
#include <optional>

#include "engine/text/CustomFormat.h"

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

using CustomFormat::AppendFraction;
using CustomFormat::AppendPadded;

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
    return CustomFormat::Format(format, [&p](std::string& out, char c, int run) {
        switch (c) {
            case 'd':
                if (run > 8) return false;
                AppendPadded(out, p.days, run);
                return true;
            case 'h':
            case 'm':
            case 's':
                if (run > 2) return false;
                AppendPadded(out, c == 'h' ? p.hours : c == 'm' ? p.minutes : p.seconds, run);
                return true;
            case 'f':
            case 'F':
                if (run > 7) return false;
                AppendFraction(out, p.fraction, run, c == 'F');
                return true;
            default:
                return false;
        }
    });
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
