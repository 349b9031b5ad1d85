#pragma once
#include <cstdint>
#include <string>

// A number as its decimal digits: value = 0.d1d2d3... x 10^scale, without leading or trailing zero digits.
// Number texts round on these digits, so every rounding is half away from zero on the exact value.
struct DecimalDigits {
    bool negative = false;
    std::string digits;  // empty for zero
    int scale = 0;

    static DecimalDigits FromInteger(int64_t value);
    // The exact decimal value of a finite double.
    static DecimalDigits FromDouble(double value);

    bool IsZero() const { return digits.empty(); }
    // Keeps the first `count` digits; a dropped part of one half or more rounds the magnitude up.
    void RoundToDigits(int count);
    void RoundToFraction(int fractionDigits) { RoundToDigits(scale + fractionDigits); }

    // The magnitude in fixed notation with exactly `fractionDigits` decimals, grouped by thousands if asked.
    std::string FixedText(int fractionDigits, bool group) const;
    // The magnitude the way the general format lays it out: fixed while the exponent is in [-5, precision),
    // else d.dddE+xx with at least two exponent digits. Round first; this writes every digit held.
    std::string GeneralText(int precision, char exponentLetter = 'E') const;
};
