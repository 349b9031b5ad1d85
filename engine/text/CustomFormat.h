#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The pieces that custom date and time formats share.
namespace CustomFormat {

// value in at least width digits, zero-padded.
inline void AppendPadded(std::string& out, uint64_t value, int width) {
    const std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < width) out.append(width - digits.size(), '0');
    out += digits;
}

// The first `count` of a fraction's seven digits (ticks of a second); trimmed drops trailing zeros.
inline void AppendFraction(std::string& out, int fraction, int count, bool trimmed) {
    std::string digits;
    AppendPadded(digits, static_cast<uint64_t>(fraction), 7);
    digits.resize(count);
    if (trimmed)
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
    out += digits;
}

// Walks a custom format: a backslash copies the next character, quotes copy what they hold, a '%' before a letter
// is dropped ("%d" is the one-letter custom form of "d"), and each run of one letter goes to
// field(out, letter, length), which appends it or returns false for a run it does not take. nullopt for a
// malformed format or a refused run.
template <typename Field>
std::optional<std::string> Format(std::string_view format, Field&& field) {
    std::string out;
    for (size_t i = 0; i < format.size();) {
        const char c = format[i];
        if (c == '\\') {
            if (i + 1 >= format.size()) return std::nullopt;
            out += format[i + 1];
            i += 2;
            continue;
        }
        if (c == '\'' || c == '"') {
            const size_t close = format.find(c, i + 1);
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
        if (!field(out, c, run)) return std::nullopt;
        i += run;
    }
    return out;
}

}  // namespace CustomFormat
