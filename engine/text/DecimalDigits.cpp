/*
 * Breaks integers and doubles into exact decimal digits with a scale, rounds those digits and lays
 * them out as text. A caller builds the value, rounds it if needed, then asks for fixed or general
 * text. The order matters because FixedText simply leaves out digits past the asked decimals.
 * Neither text carries the sign, which the caller adds from negative.
 */
#include "engine/text/DecimalDigits.h"

#include <charconv>
#include <cmath>

namespace {
void TrimTrailingZeros(std::string& digits) {
    while (!digits.empty() && digits.back() == '0') digits.pop_back();
}

void AppendGrouped(std::string& out, const std::string& integerDigits, bool group) {
    for (size_t i = 0; i < integerDigits.size(); ++i) {
        out += integerDigits[i];
        // The comma depends on the digits still to come: in 1234567 it follows the 1, with six
        // left, and the 4, with three left.
        size_t left = integerDigits.size() - 1 - i;
        if (group && left > 0 && left % 3 == 0) out += ',';
    }
}
}  // namespace

DecimalDigits DecimalDigits::FromInteger(int64_t value) {
    DecimalDigits d;
    d.negative = value < 0;
    // Negating as unsigned also works for the smallest int64_t, whose magnitude does not fit the
    // signed type.
    uint64_t magnitude = d.negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    if (magnitude == 0) return d;
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    d.digits.assign(buffer, result.ptr);
    // The scale is taken before the zeros go, so 1200 becomes digits "12" with scale 4.
    d.scale = static_cast<int>(d.digits.size());
    TrimTrailingZeros(d.digits);
    return d;
}

DecimalDigits DecimalDigits::FromDouble(double value) {
    DecimalDigits d;
    d.negative = std::signbit(value);
    double magnitude = std::fabs(value);
    // Infinity and NaN come back without digits, just like zero, so callers must handle them
    // first. Negative zero keeps its sign flag.
    if (magnitude == 0 || !std::isfinite(magnitude)) return d;

    // magnitude = mantissa x 2^exponent with an odd mantissa: its decimal expansion ends after -exponent places.
    int binaryExponent = 0;
    double fraction = std::frexp(magnitude, &binaryExponent);
    // A double has at most 53 significant bits, so this product is a whole number. For 0.75 it is
    // 3 x 2^51; the loop leaves mantissa 3 and exponent -2, hence two places.
    auto mantissa = static_cast<uint64_t>(std::ldexp(fraction, 53));
    int exponent = binaryExponent - 53;
    while ((mantissa & 1) == 0) {
        mantissa >>= 1;
        ++exponent;
    }
    int places = exponent >= 0 ? 0 : -exponent;

    char buffer[1500];  // 309 integer digits at most, 1074 decimals at most
    auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, places);
    int integerDigits = 0;
    bool seenPoint = false;
    for (const char* p = buffer; p != result.ptr; ++p) {
        if (*p == '.') {
            seenPoint = true;
            continue;
        }
        if (!seenPoint) ++integerDigits;
        d.digits += *p;
    }
    d.scale = integerDigits;
    size_t leadingZeros = d.digits.find_first_not_of('0');
    d.digits.erase(0, leadingZeros);
    // Each leading zero removed moves the scale down: 0.0625 arrives as "00625" with scale 1 and
    // ends as "625" with scale -1.
    d.scale -= static_cast<int>(leadingZeros);
    TrimTrailingZeros(d.digits);
    return d;
}

void DecimalDigits::RoundToDigits(int count) {
    if (count >= static_cast<int>(digits.size())) return;
    // The cut lies at least one place before the first digit, so the dropped part is below one
    // half and the value becomes zero.
    if (count < 0) {
        digits.clear();
        scale = 0;
        return;
    }
    bool up = digits[count] >= '5';
    digits.resize(count);
    if (up) {
        int i = count - 1;
        while (i >= 0 && digits[i] == '9') digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            // The carry ran through all kept digits: 9.97 cut to two digits goes from "99" to
            // "100" with scale 2, which trims to "1", meaning 10. With count 0 it turns 0.006 at
            // two decimals into 0.01.
            digits.insert(digits.begin(), '1');
            ++scale;
        }
    }
    TrimTrailingZeros(digits);
    if (digits.empty()) scale = 0;
}

std::string DecimalDigits::FixedText(int fractionDigits, bool group) const {
    std::string integerDigits;
    for (int i = 0; i < scale; ++i) integerDigits += i < static_cast<int>(digits.size()) ? digits[i] : '0';
    if (integerDigits.empty()) integerDigits = "0";
    std::string out;
    AppendGrouped(out, integerDigits, group);
    if (fractionDigits > 0) {
        out += '.';
        for (int i = 0; i < fractionDigits; ++i) {
            // A negative index stands for a zero between the point and the first digit: 0.05 has
            // scale -1, so its decimals are a filled zero, then the 5.
            int index = scale + i;
            out += index >= 0 && index < static_cast<int>(digits.size()) ? digits[index] : '0';
        }
    }
    return out;
}

std::string DecimalDigits::GeneralText(int precision, char exponentLetter) const {
    if (IsZero()) return "0";
    int exponent = scale - 1;
    int count = static_cast<int>(digits.size());
    std::string out;
    // The smallest fixed exponent is -4: 0.0001 stays "0.0001", while 0.00001 becomes "1E-05".
    if (exponent > -5 && exponent < precision) {
        if (scale <= 0) {
            out = "0.";
            out.append(-scale, '0');
            out += digits;
        } else if (scale >= count) {
            out = digits;
            out.append(scale - count, '0');
        } else {
            out = digits.substr(0, scale) + "." + digits.substr(scale);
        }
        return out;
    }
    out += digits[0];
    if (count > 1) out += "." + digits.substr(1);
    out += exponentLetter;
    out += exponent < 0 ? '-' : '+';
    int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
    return out;
}
