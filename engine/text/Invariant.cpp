/*
 * Converts between numbers and text that does not depend on a locale. Parsing trims white space,
 * takes off one sign and lets from_chars read the rest, which it must use up completely. The
 * TryParse overloads wrap the Parse functions and store zero on failure. Writing goes through
 * DecimalDigits: ToInvariantString rounds a double to 15 digits, while floats and round-trip
 * doubles use the shortest digits that read back as the same value.
 */
#include "engine/text/Invariant.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "engine/text/DecimalDigits.h"

namespace {
bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view TrimWhite(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Splits off one leading sign; the rest must start with a digit (or a point, for reals).
bool TakeSign(std::string_view& text, bool& negative, bool allowPoint) {
    negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    // Requiring a digit here refuses a second sign, as in "--5", and the words "inf" and "nan",
    // which from_chars would accept for reals.
    return IsDigit(text.front()) || (allowPoint && text.front() == '.' && text.size() > 1 && IsDigit(text[1]));
}

template <class Int>
std::optional<Int> ParseInteger(std::string_view text) {
    text = TrimWhite(text);
    bool negative;
    if (!TakeSign(text, negative, false)) return std::nullopt;
    uint64_t magnitude = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // Stopping early means something follows the digits, so "12a" and "12.0" are refused. The
    // error code covers magnitudes too large for uint64_t.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // The negative side reaches one further: for int, "-2147483648" is accepted and "2147483648"
    // is not.
    const uint64_t limit = negative ? uint64_t(std::numeric_limits<Int>::max()) + 1 : std::numeric_limits<Int>::max();
    if (magnitude > limit) return std::nullopt;
    // Negating as unsigned and then narrowing gives the lowest value too, without signed overflow.
    if (negative) return static_cast<Int>(0 - magnitude);
    return static_cast<Int>(magnitude);
}

// Tells an underflow (a tiny value that reads as zero) from an overflow: the decimal exponent of the
// first non-zero digit decides.
bool IsTiny(std::string_view text) {
    // Counts as a decimal scale does: 12 gives 2, 0.1 gives 0 and 0.001 gives -2.
    long long position = 0;
    bool seenPoint = false, seenNonZero = false;
    size_t i = 0;
    for (; i < text.size() && (IsDigit(text[i]) || text[i] == '.'); ++i) {
        if (text[i] == '.') {
            seenPoint = true;
        } else if (!seenNonZero) {
            if (text[i] != '0') {
                seenNonZero = true;
                if (!seenPoint) ++position;
            } else if (seenPoint) {
                --position;
            }
        } else if (!seenPoint) {
            ++position;
        }
    }
    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
        // The exponent stops growing once it reaches 100000, so a long row of digits cannot
        // overflow it.
        for (; i < text.size() && IsDigit(text[i]); ++i)
            if (exponent < 100000) exponent = exponent * 10 + (text[i] - '0');
        if (negativeExponent) exponent = -exponent;
    }
    // The caller asks only about values out of range, so the sign of the sum is enough: 1e-400
    // gives 1 - 400 and is tiny, while 12e400 gives 2 + 400 and is not.
    return position + exponent <= 0;
}

template <class Real>
std::optional<Real> ParseReal(std::string_view text) {
    text = TrimWhite(text);
    bool negative;
    if (!TakeSign(text, negative, true)) return std::nullopt;
    Real value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // Comes before the error test because from_chars also moves end past a number that is out of
    // range. Trailing characters therefore refuse the text in either case.
    if (end != text.data() + text.size()) return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        if (!IsTiny(text)) return std::nullopt;
        value = 0;
    } else if (ec != std::errc() || !std::isfinite(value)) {
        return std::nullopt;
    }
    // The sign goes on last, so "-0" and a negative underflow give negative zero.
    return negative ? -value : value;
}

std::string SpecialText(double value) {
    if (std::isnan(value)) return "NaN";
    return value < 0 ? "-Infinity" : "Infinity";
}

std::string Signed(bool negative, std::string text) {
    return negative ? "-" + text : text;
}

// Shortest round-trip digits, laid out by the general rule with at least `minPrecision` digits before
// switching to exponent form.
template <class Real>
std::string ShortestText(Real value, int minPrecision) {
    if (!std::isfinite(value)) return SpecialText(value);
    // Catches negative zero as well, which prints without a sign.
    if (value == 0) return "0";
    char buffer[64];
    // Scientific form puts one digit before the point, so 1234.5 arrives as "1.2345e+03": digits
    // "12345", exponent 3, scale 4.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific);
    DecimalDigits d;
    d.negative = value < 0;
    const char* p = buffer;
    for (; p != result.ptr && *p != 'e'; ++p)
        if (*p != '.') d.digits += *p;
    int exponent = 0;
    // An integer from_chars does not accept a plus sign, so it is stepped over.
    std::from_chars(*(p + 1) == '+' ? p + 2 : p + 1, result.ptr, exponent);
    d.scale = exponent + 1;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    // Letting the precision grow with the digits keeps long whole numbers fixed: the float
    // 16777216 has eight digits and prints in full, while 1e7 has one and prints as "1E+07" under
    // the minimum of 7.
    int precision = std::max(static_cast<int>(d.digits.size()), minPrecision);
    return Signed(d.negative, d.GeneralText(precision));
}
}  // namespace

std::string Invariant::ToInvariantString(double value) {
    if (!std::isfinite(value)) return SpecialText(value);
    DecimalDigits d = DecimalDigits::FromDouble(value);
    // Hides binary noise: 0.1 + 0.2 prints as "0.3" here, but as "0.30000000000000004" from
    // ToRoundTripString.
    d.RoundToDigits(15);
    // FromDouble marks negative zero as negative, so the zero test keeps "-0" from being written.
    return Signed(d.negative && !d.IsZero(), d.GeneralText(15));
}

std::string Invariant::ToInvariantString(float value) {
    return ShortestText(value, 7);
}

std::string Invariant::ToRoundTripString(double value) {
    return ShortestText(value, 15);
}

std::optional<int> Invariant::ParseInt(std::string_view text) {
    return ParseInteger<int>(text);
}
std::optional<int64_t> Invariant::ParseLong(std::string_view text) {
    return ParseInteger<int64_t>(text);
}
std::optional<float> Invariant::ParseFloat(std::string_view text) {
    return ParseReal<float>(text);
}
std::optional<double> Invariant::ParseDouble(std::string_view text) {
    return ParseReal<double>(text);
}

namespace {
template <class T>
bool Assign(std::optional<T> parsed, T& result) {
    // On failure the caller's variable is overwritten with zero, so a default placed there
    // beforehand does not survive.
    result = parsed.value_or(T{});
    return parsed.has_value();
}
}  // namespace

bool Invariant::TryParse(std::string_view text, int& result) {
    return Assign(ParseInt(text), result);
}
bool Invariant::TryParse(std::string_view text, int64_t& result) {
    return Assign(ParseLong(text), result);
}
bool Invariant::TryParse(std::string_view text, float& result) {
    return Assign(ParseFloat(text), result);
}
bool Invariant::TryParse(std::string_view text, double& result) {
    return Assign(ParseDouble(text), result);
}
