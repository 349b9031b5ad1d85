#include "engine/text/NumberFormatter.h"

#include <cctype>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/text/DecimalDigits.h"
#include "engine/text/Invariant.h"

namespace {
enum class Kind { Integer, Double, Float };

struct Number {
    Kind kind;
    int64_t integer = 0;
    double real = 0;
};

constexpr std::string_view PerMille = "\xE2\x80\xB0";

std::string PlainText(const Number& n) {
    switch (n.kind) {
        case Kind::Integer:
            return std::to_string(n.integer);
        case Kind::Double:
            return Invariant::ToInvariantString(n.real);
        case Kind::Float:
            return Invariant::ToInvariantString(static_cast<float>(n.real));
    }
    return {};
}

DecimalDigits ExactDigits(const Number& n) {
    return n.kind == Kind::Integer ? DecimalDigits::FromInteger(n.integer) : DecimalDigits::FromDouble(n.real);
}

std::string WithSign(const DecimalDigits& d, std::string text) {
    return d.negative && !d.IsZero() ? "-" + text : text;
}

// ---- standard formats: a letter and at most two digits of precision ----

bool IsStandard(std::string_view format) {
    if (format.empty() || !std::isalpha(static_cast<unsigned char>(format[0]))) return false;
    for (char c : format.substr(1))
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

std::optional<std::string> FormatStandard(const Number& n, std::string_view format) {
    if (format.size() > 3) return std::nullopt;
    char letter = format[0];
    int precision = -1;
    if (format.size() > 1) precision = std::stoi(std::string(format.substr(1)));
    switch (std::toupper(static_cast<unsigned char>(letter))) {
        case 'N':
        case 'F': {
            int places = precision < 0 ? 2 : precision;
            DecimalDigits d = ExactDigits(n);
            d.RoundToFraction(places);
            return WithSign(d, d.FixedText(places, std::toupper(letter) == 'N'));
        }
        case 'P': {
            int places = precision < 0 ? 2 : precision;
            DecimalDigits d = ExactDigits(n);
            if (!d.IsZero()) d.scale += 2;
            d.RoundToFraction(places);
            return WithSign(d, d.FixedText(places, true) + "%");
        }
        case 'D': {
            if (n.kind != Kind::Integer) return std::nullopt;
            DecimalDigits d = DecimalDigits::FromInteger(n.integer);
            std::string digits = d.FixedText(0, false);
            if (precision > static_cast<int>(digits.size())) digits.insert(0, precision - digits.size(), '0');
            return WithSign(d, digits);
        }
        case 'E': {
            int places = precision < 0 ? 6 : precision;
            DecimalDigits d = ExactDigits(n);
            d.RoundToDigits(places + 1);
            std::string text(1, d.IsZero() ? '0' : d.digits[0]);
            if (places > 0) text += '.';
            for (int i = 1; i <= places; ++i) text += i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0';
            int exponent = d.IsZero() ? 0 : d.scale - 1;
            std::string exponentDigits = std::to_string(exponent < 0 ? -exponent : exponent);
            if (exponentDigits.size() < 3) exponentDigits.insert(0, 3 - exponentDigits.size(), '0');
            text += letter;
            text += exponent < 0 ? '-' : '+';
            return WithSign(d, text + exponentDigits);
        }
        case 'G': {
            if (precision <= 0) return PlainText(n);
            DecimalDigits d = ExactDigits(n);
            d.RoundToDigits(precision);
            return WithSign(d, d.GeneralText(precision, letter == 'g' ? 'e' : 'E'));
        }
        case 'R':
            if (n.kind == Kind::Double) return Invariant::ToRoundTripString(n.real);
            return PlainText(n);
    }
    return std::nullopt;
}

// ---- custom formats ----

// Splits on ";" outside quotes and escapes.
std::vector<std::string_view> SplitSections(std::string_view format) {
    std::vector<std::string_view> sections;
    size_t start = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            size_t close = format.find(c, i + 1);
            i = close == std::string_view::npos ? format.size() : close;
        } else if (c == ';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(format.substr(start));
    return sections;
}

// An absent or empty section falls back to the first.
size_t PickSection(const std::vector<std::string_view>& sections, size_t wanted) {
    return wanted < sections.size() && !sections[wanted].empty() ? wanted : 0;
}

struct Pattern {
    int integerPlaceholders = 0;
    int fractionPlaceholders = 0;
    int minIntegerDigits = 0;   // from the first 0 before the point
    int minFractionDigits = 0;  // up to the last 0 after the point
    bool group = false;
    int powerOfTen = 0;  // +2 per %, +3 per per-mille sign, -3 per comma just before the point
};

Pattern Analyse(std::string_view section) {
    Pattern p;
    int count = 0, point = -1, firstZero = -1, lastZero = -1;
    int commaAt = -1, commaRun = 0;
    for (size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        if (c == '#') {
            ++count;
        } else if (c == '0') {
            if (firstZero < 0) firstZero = count;
            lastZero = count++;
        } else if (c == '.') {
            if (point < 0) point = count;
        } else if (c == ',') {
            if (count > 0 && point < 0) {
                if (commaAt == count) {
                    ++commaRun;
                } else {
                    if (commaAt >= 0) p.group = true;
                    commaAt = count;
                    commaRun = 1;
                }
            }
        } else if (c == '%') {
            p.powerOfTen += 2;
        } else if (section.substr(i, PerMille.size()) == PerMille) {
            p.powerOfTen += 3;
            i += PerMille.size() - 1;
        } else if (c == '\'' || c == '"') {
            size_t close = section.find(c, i + 1);
            i = close == std::string_view::npos ? section.size() : close;
        } else if (c == '\\') {
            ++i;
        }
    }
    if (point < 0) point = count;
    if (commaAt >= 0) {
        if (commaAt == point)
            p.powerOfTen -= 3 * commaRun;
        else
            p.group = true;
    }
    p.integerPlaceholders = point;
    p.fractionPlaceholders = count - point;
    p.minIntegerDigits = firstZero >= 0 && firstZero < point ? point - firstZero : 0;
    p.minFractionDigits = lastZero >= point ? lastZero - point + 1 : 0;
    return p;
}

void Scale(DecimalDigits& d, const Pattern& p) {
    if (!d.IsZero()) d.scale += p.powerOfTen;
    d.RoundToFraction(p.fractionPlaceholders);
}

// Lays the rounded magnitude onto the section's placeholders, copying everything else as written.
std::string Render(std::string_view section, const Pattern& p, const DecimalDigits& d) {
    std::string integerDigits;
    for (int i = 0; i < d.scale; ++i) integerDigits += i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0';
    if (static_cast<int>(integerDigits.size()) < p.minIntegerDigits)
        integerDigits.insert(0, p.minIntegerDigits - integerDigits.size(), '0');
    std::string fractionDigits;
    for (int i = 0; i < p.fractionPlaceholders; ++i) {
        int index = d.scale + i;
        if (index >= static_cast<int>(d.digits.size())) break;
        fractionDigits += index < 0 ? '0' : d.digits[index];
    }
    if (static_cast<int>(fractionDigits.size()) < p.minFractionDigits)
        fractionDigits.append(p.minFractionDigits - fractionDigits.size(), '0');

    const int length = static_cast<int>(integerDigits.size());
    std::string out;
    auto emitInteger = [&](int j) {
        out += integerDigits[j];
        int left = length - 1 - j;
        if (p.group && left > 0 && left % 3 == 0) out += ',';
    };
    // Digits beyond the integer placeholders go out at the first one, or at the point when there is none.
    bool integerWritten = p.integerPlaceholders > 0;
    auto emitAllIntegers = [&] {
        if (integerWritten) return;
        for (int j = 0; j < length; ++j) emitInteger(j);
        integerWritten = true;
    };

    int integerIndex = 0, fractionIndex = 0;
    bool pointSeen = false;
    for (size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        if (c == '#' || c == '0') {
            if (!pointSeen && integerIndex < p.integerPlaceholders) {
                int last = length - p.integerPlaceholders + integerIndex;  // the digit under this placeholder
                for (int j = integerIndex == 0 ? 0 : last; j <= last; ++j)
                    if (j >= 0) emitInteger(j);
                ++integerIndex;
            } else {
                emitAllIntegers();
                if (fractionIndex < static_cast<int>(fractionDigits.size())) out += fractionDigits[fractionIndex];
                ++fractionIndex;
            }
        } else if (c == '.') {
            if (pointSeen) continue;
            pointSeen = true;
            emitAllIntegers();
            if (!fractionDigits.empty()) out += '.';
        } else if (c == ',') {
            // Grouping and scaling were read by Analyse; the comma itself is never written.
        } else if (c == '\'' || c == '"') {
            size_t close = section.find(c, i + 1);
            size_t end = close == std::string_view::npos ? section.size() : close;
            out += section.substr(i + 1, end - i - 1);
            i = end;
        } else if (c == '\\') {
            if (i + 1 < section.size()) out += section[++i];
        } else {
            out += c;
        }
    }
    return out;
}

std::string FormatCustom(const Number& n, std::string_view format) {
    std::vector<std::string_view> sections = SplitSections(format);
    DecimalDigits value = ExactDigits(n);
    if (n.kind == Kind::Double) value.RoundToDigits(15);
    if (n.kind == Kind::Float) value.RoundToDigits(7);
    const bool negative = value.negative && !value.IsZero();

    size_t index = PickSection(sections, value.IsZero() ? 2 : negative ? 1 : 0);
    Pattern pattern = Analyse(sections[index]);
    DecimalDigits shown = value;
    Scale(shown, pattern);
    if (!value.IsZero() && shown.IsZero()) {
        // A value that rounds to zero is written by the zero section, when there is one.
        size_t zeroIndex = PickSection(sections, 2);
        if (zeroIndex != index) {
            index = zeroIndex;
            pattern = Analyse(sections[index]);
        }
    }
    std::string text = Render(sections[index], pattern, shown);
    return index == 0 && negative && !shown.IsZero() ? "-" + text : text;
}

std::string FormatAny(const Number& n, std::string_view format) {
    if (n.kind != Kind::Integer && !std::isfinite(n.real)) return PlainText(n);
    if (format.empty()) return PlainText(n);
    if (IsStandard(format)) return FormatStandard(n, format).value_or(PlainText(n));
    return FormatCustom(n, format);
}
}  // namespace

std::string NumberFormatter::Format(int64_t value, std::string_view format) {
    return FormatAny({Kind::Integer, value, 0}, format);
}

std::string NumberFormatter::Format(double value, std::string_view format) {
    return FormatAny({Kind::Double, 0, value}, format);
}

std::string NumberFormatter::Format(float value, std::string_view format) {
    return FormatAny({Kind::Float, 0, value}, format);
}
