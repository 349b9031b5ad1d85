/*
 * Writes a JSON tree, or single values, as compact text without whitespace. Append walks the tree
 * and recurses once per nesting level, so stack use grows with depth. The number and string
 * routines are shared with the writers that bypass the tree, which keeps both routes identical
 * byte for byte. Everything is appended to the caller's string, and what it already holds is left
 * alone.
 */
#include "engine/json/JsonWriter.h"

#include <charconv>
#include <cmath>

namespace {

using Json = nlohmann::ordered_json;

// Length of the valid UTF-8 sequence that starts at text[i], or 0 when it is not one (RFC 3629: no overlong
// forms, no surrogates, nothing above U+10FFFF).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    // ASCII is complete in one byte. A stray continuation byte, 0x80 to 0xBF, matches no lead
    // range below and gives 0.
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // The second byte carries the remaining limits: after E0, values under A0 would be
        // overlong; after ED, values over 9F would be surrogates. Likewise F0 needs at least 90,
        // and F4 at most 8F to stay within U+10FFFF.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // Must precede the reads below: a text ending in E2 82 announces three bytes but has two, and
    // the third would lie past the end.
    if (i + length > text.size()) return 0;
    if (byte(i + 1) < low || byte(i + 1) > high) return 0;
    for (std::size_t k = 2; k < length; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    }
    return length;
}

template <class Integer>
void AppendDigits(std::string& out, Integer value) {
    // The longest 64-bit values take 20 characters, sign included. to_chars writes no terminator,
    // so the end comes from result.ptr.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

}  // namespace

void JsonWriter::AppendInteger(std::string& out, std::int64_t value) {
    AppendDigits(out, value);
}

void JsonWriter::AppendInteger(std::string& out, std::uint64_t value) {
    AppendDigits(out, value);
}

std::string JsonWriter::Write(const Json& value) {
    std::string out;
    Append(out, value);
    return out;
}

void JsonWriter::Append(std::string& out, const Json& value) {
    switch (value.type()) {
        case Json::value_t::object: {
            out += '{';
            bool first = true;
            for (const auto& [key, member] : value.items()) {
                if (!first) out += ',';
                first = false;
                AppendString(out, key);
                out += ':';
                Append(out, member);
            }
            out += '}';
            break;
        }
        case Json::value_t::array: {
            out += '[';
            bool first = true;
            for (const Json& element : value) {
                if (!first) out += ',';
                first = false;
                Append(out, element);
            }
            out += ']';
            break;
        }
        case Json::value_t::string:
            AppendString(out, *value.get_ptr<const Json::string_t*>());
            break;
        case Json::value_t::boolean:
            out += *value.get_ptr<const Json::boolean_t*>() ? "true" : "false";
            break;
        case Json::value_t::number_integer:
            AppendDigits(out, *value.get_ptr<const Json::number_integer_t*>());
            break;
        case Json::value_t::number_unsigned:
            AppendDigits(out, *value.get_ptr<const Json::number_unsigned_t*>());
            break;
        case Json::value_t::number_float:
            AppendDouble(out, *value.get_ptr<const Json::number_float_t*>());
            break;
        case Json::value_t::binary: {
            // Never produced by parsing text; written as its bytes so the output stays JSON.
            out += '[';
            bool first = true;
            for (const std::uint8_t b : *value.get_ptr<const Json::binary_t*>()) {
                if (!first) out += ',';
                first = false;
                AppendDigits(out, static_cast<unsigned>(b));
            }
            out += ']';
            break;
        }
        case Json::value_t::null:
        case Json::value_t::discarded:
            out += "null";
            break;
    }
}

void JsonWriter::AppendDouble(std::string& out, double value) {
    // JSON has no number for NaN or infinity. Callers that must keep them write a string instead,
    // as JsonValue<double> does.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // Shortest round-trip digits in the form [-]d[.ddd]e(+|-)xx; then laid out as the rule above says.
    char buffer[40];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view text(buffer, result.ptr - buffer);
    const std::size_t e = text.find('e');
    std::string_view mantissa = text.substr(0, e);
    // The sign is written now so the layouts below handle digits only. Negative zero keeps its
    // sign and becomes "-0.0".
    if (mantissa.front() == '-') {
        out += '-';
        mantissa.remove_prefix(1);
    }
    std::string digits;
    digits += mantissa.front();
    // Skips the point at position 1: "1.25" gives the digits "125", while a lone "1" has nothing
    // to add.
    if (mantissa.size() > 2) digits.append(mantissa.substr(2));
    int exponent = 0;
    const std::string_view exponentText = text.substr(e + 1);
    // from_chars accepts a minus but no plus, so a leading plus is stepped over; otherwise
    // exponent would stay 0.
    std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);

    // Outside -4 to 14 the exponent form stays, with the sign and at least two exponent digits
    // from to_chars: 1e15 gives "1e+15" and 0.000015 gives "1.5e-05".
    if (exponent < -4 || exponent > 14) {
        out += digits.front();
        if (digits.size() > 1) {
            out += '.';
            out.append(digits, 1);
        }
        out.append(text.substr(e));
    } else if (exponent < 0) {
        out += "0.";
        // The zeros between the point and the first digit: 0.00012 has exponent -4 and digits
        // "12", so three zeros give "0.00012".
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
    } else {
        const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
        // 1500 has digits "15" and exponent 3, so whole is 4 and two zeros are added: "1500.0".
        // The ".0" makes the number read back as a float; as a bare integer, 3000000000 would be
        // refused by the 32-bit rule in JsonValueRead::Floating.
        if (digits.size() <= whole) {
            out += digits;
            out.append(whole - digits.size(), '0');
            out += ".0";
        } else {
            // The point falls inside the digits: 12.5 has digits "125" and whole 2.
            out.append(digits, 0, whole);
            out += '.';
            out.append(digits, whole);
        }
    }
}

void JsonWriter::AppendString(std::string& out, std::string_view text) {
    static constexpr char hex[] = "0123456789abcdef";
    out += '"';
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const std::size_t length = Utf8SequenceLength(text, i);
            if (length == 0) {
                // Writes U+FFFD for one bad byte and resumes at the next, so readable text after
                // it survives: E2 82 followed by "A" becomes two replacement characters and "A".
                // The output is therefore valid UTF-8 whatever the input.
                out += "\xEF\xBF\xBD";
                ++i;
            } else {
                out.append(text.substr(i, length));
                i += length;
            }
            continue;
        }
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20) {
                    out += "\\u00";
                    out += hex[c >> 4];
                    out += hex[c & 0xF];
                } else {
                    out += static_cast<char>(c);
                }
        }
        ++i;
    }
    out += '"';
}
