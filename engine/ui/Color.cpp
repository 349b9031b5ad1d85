/*
 * Reads a colour either as hex digits after a leading # or as a name from a fixed table. Both ways
 * give nullopt when the text does not match in full; spaces are not trimmed, so a name with a
 * space before it fails.
 */
#include "engine/ui/Color.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace {
std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold.
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
    return std::nullopt;
}

std::optional<Color> ParseHex(std::string_view digits) {
    const std::size_t count = digits.size();
    // The count alone picks the form: 3 or 4 digits mean one per channel, 6 or 8 mean two.
    if (count != 3 && count != 4 && count != 6 && count != 8) return std::nullopt;
    const bool shortForm = count <= 4;
    // Starting at 1 leaves the colour opaque when the text gives no alpha.
    std::array<float, 4> channels{1.0f, 1.0f, 1.0f, 1.0f};
    const std::size_t channelCount = shortForm ? count : count / 2;
    for (std::size_t i = 0; i < channelCount; ++i) {
        int value = 0;
        if (shortForm) {
            const std::optional<int> d = HexDigit(digits[i]);
            if (!d) return std::nullopt;
            // Times 17 repeats the digit, as 16 + 1 does: 8 becomes 136, the same as 88 in the
            // long form, and f becomes 255.
            value = *d * 17;
        } else {
            const std::optional<int> high = HexDigit(digits[2 * i]);
            const std::optional<int> low = HexDigit(digits[2 * i + 1]);
            if (!high || !low) return std::nullopt;
            // The digits 80 give 8 * 16 + 0 = 128, a channel of about 0.502.
            value = *high * 16 + *low;
        }
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    return Color(channels[0], channels[1], channels[2], channels[3]);
}
}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.empty() && text.front() == '#') return ParseHex(text.substr(1));
    static const std::pair<std::string_view, Color> names[] = {
        {"white", white()},
        {"black", black()},
        {"red", red()},
        {"green", {0.0f, 1.0f, 0.0f}},
        {"blue", {0.0f, 0.0f, 1.0f}},
        {"yellow", {1.0f, 235.0f / 255.0f, 4.0f / 255.0f}},
        {"orange", {1.0f, 128.0f / 255.0f, 0.0f}},
        {"purple", {160.0f / 255.0f, 32.0f / 255.0f, 240.0f / 255.0f}},
        {"grey", {0.5f, 0.5f, 0.5f}},
        {"gray", {0.5f, 0.5f, 0.5f}},
        {"cyan", {0.0f, 1.0f, 1.0f}},
        {"magenta", {1.0f, 0.0f, 1.0f}},
        {"clear", clear()},
    };
    // The view's characters belong to the caller and are read-only, so a copy is lowered; the
    // table's names are already lower case.
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const auto& [name, color] : names) {
        if (lower == name) return color;
    }
    return std::nullopt;
}
