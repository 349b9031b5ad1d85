#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Number formats in the invariant culture ("." for decimals, "," between thousands, "-" before negatives).
// Standard: "N2" grouped, "F2" fixed, "D3" zero-padded whole numbers, "P1" percent ("50.0%"), "E3", "G", "R".
// Custom: 0 and # placeholders, ".", "," (thousands between placeholders, /1000 each before the point),
// "%", quoted literals, backslash escapes and up to three sections positive;negative;zero.
// Every rounding is half away from zero; custom formats first cut a double to 15 significant digits
// and a float to 7. A format that cannot be read gives the number's plain text.
class NumberFormatter {
public:
    static std::string Format(int64_t value, std::string_view format);
    static std::string Format(double value, std::string_view format);
    static std::string Format(float value, std::string_view format);
};
