/*
 * Converts booleans, floating-point numbers, strings and date-times between C++ values and JSON,
 * and words the errors that the value readers share. Write and Append must give the same text for
 * a value, so both take the non-finite names from one helper. Each Read checks the node first and
 * assigns its target last, so a failed read leaves that value unchanged and puts the reason in the
 * context.
 */
#include "engine/json/JsonValue.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "engine/json/JsonNumber.h"
#include "engine/json/JsonWriter.h"

namespace {

using Json = nlohmann::ordered_json;

// Used for writing and for the exact comparison in Floating, so changing a spelling makes
// previously written values unreadable.
constexpr const char* NaNText = "NaN";
constexpr const char* InfinityText = "Infinity";
constexpr const char* NegativeInfinityText = "-Infinity";

const char* NonFiniteText(double value) {
    // NaN has to be tested first: NaN > 0 is false, so it would come out as "-Infinity". Callers
    // pass only non-finite values; a finite one would also be named an infinity.
    if (std::isnan(value)) return NaNText;
    return value > 0 ? InfinityText : NegativeInfinityText;
}

Json NonFinite(double value) {
    return NonFiniteText(value);
}

// A value as shown in an error text: its JSON, cut short at a character boundary when long.
std::string Shown(const Json& node) {
    constexpr std::size_t limit = 48;
    std::string text = JsonWriter::Write(node);
    if (text.size() <= limit) return text;
    // text[cut] is the first byte dropped. If it is a UTF-8 continuation byte, the cut moves back
    // to the lead byte, so the whole character goes: with a three-byte character at bytes 47 to
    // 49, 47 bytes remain before the dots.
    std::size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
    return text + "...";
}

}  // namespace

bool JsonValueRead::Mismatch(const Json& node, const char* expected, JsonReadContext& context) {
    return context.Fail(std::string("expected ") + expected + ", found " + node.type_name());
}

bool JsonValueRead::IntegerOutOfRange(const Json& node, std::string type, JsonReadContext& context) {
    return context.Fail("integer " + Shown(node) + " is out of range for " + type);
}

bool JsonValueRead::Floating(const Json& node, double& out, const char* type, JsonReadContext& context) {
    if (const auto* value = node.get_ptr<const Json::number_float_t*>()) {
        out = *value;
        return true;
    }
    if (node.is_number_integer()) {
        // Integers stand in for a fraction only within 32 bits; a wider one fails the whole read, and the
        // save loader repairs the known cases before reading again.
        const auto* unsignedValue = node.get_ptr<const Json::number_unsigned_t*>();
        const auto* signedValue = node.get_ptr<const Json::number_integer_t*>();
        // An unsigned node answers to the signed pointer too, so the unsigned one decides first;
        // otherwise a value above the int64 maximum would be seen as negative. 2147483647 is
        // accepted and 2147483648 refused, while 2147483648.0 is a float node and was taken above.
        const bool fits =
            unsignedValue ? std::in_range<std::int32_t>(*unsignedValue) : std::in_range<std::int32_t>(*signedValue);
        if (!fits) {
            return context.Fail("integer " + Shown(node) + " does not fit in 32 bits for a " + type);
        }
        out = unsignedValue ? static_cast<double>(*unsignedValue) : static_cast<double>(*signedValue);
        return true;
    }
    if (const auto* text = node.get_ptr<const Json::string_t*>()) {
        // The match is exact and case-sensitive; other strings, even "1.5", end in the mismatch
        // below.
        if (*text == NaNText) {
            out = std::numeric_limits<double>::quiet_NaN();
            return true;
        }
        if (*text == InfinityText || *text == NegativeInfinityText) {
            out = *text == InfinityText ? std::numeric_limits<double>::infinity()
                                        : -std::numeric_limits<double>::infinity();
            return true;
        }
    }
    return Mismatch(node, "a number", context);
}

bool JsonValue<bool>::Read(const Json& node, bool& out, JsonReadContext& context) {
    const auto* value = node.get_ptr<const Json::boolean_t*>();
    if (!value) return JsonValueRead::Mismatch(node, "true or false", context);
    out = *value;
    return true;
}

Json JsonValue<double>::Write(double value) {
    // JsonWriter writes a non-finite number as null, which Floating refuses, so the value travels
    // as a string instead.
    if (!std::isfinite(value)) return NonFinite(value);
    return value;
}

void JsonValue<double>::Append(std::string& out, double value) {
    if (!std::isfinite(value)) return JsonWriter::AppendString(out, NonFiniteText(value));
    JsonWriter::AppendDouble(out, value);
}

bool JsonValue<double>::Read(const Json& node, double& out, JsonReadContext& context) {
    return JsonValueRead::Floating(node, out, "double", context);
}

Json JsonValue<float>::Write(float value) {
    if (!std::isfinite(value)) return NonFinite(value);
    // A plain cast would show the float's rounding error as digits: 0.1f would be written as
    // 0.10000000149011612.
    return JsonNumber::FloatToDouble(value);
}

void JsonValue<float>::Append(std::string& out, float value) {
    // A non-finite float widens to the same NaN or infinity, and the double version names it.
    JsonValue<double>::Append(out, std::isfinite(value) ? JsonNumber::FloatToDouble(value) : value);
}

bool JsonValue<float>::Read(const Json& node, float& out, JsonReadContext& context) {
    double value = 0;
    if (!JsonValueRead::Floating(node, value, "float", context)) return false;
    // Floating yields a double, so a number such as 1e300 passes there and is refused only by this
    // narrowing.
    const std::optional<float> narrowed = JsonNumber::DoubleToFloat(value);
    if (!narrowed) return context.Fail(Shown(node) + " is out of range for a float");
    out = *narrowed;
    return true;
}

bool JsonValue<std::string>::Read(const Json& node, std::string& out, JsonReadContext& context) {
    if (node.is_null()) {
        out.clear();
        return true;
    }
    const auto* value = node.get_ptr<const Json::string_t*>();
    if (!value) return JsonValueRead::Mismatch(node, "a string", context);
    out = *value;
    return true;
}

Json JsonValue<DateTime>::Write(const DateTime& value) {
    return value.ToInvariantString();
}

void JsonValue<DateTime>::Append(std::string& out, const DateTime& value) {
    JsonWriter::AppendString(out, value.ToInvariantString());
}

bool JsonValue<DateTime>::Read(const Json& node, DateTime& out, JsonReadContext& context) {
    const auto* text = node.get_ptr<const Json::string_t*>();
    if (!text) return JsonValueRead::Mismatch(node, "a date-time string", context);
    // Parsed into a temporary, so an unreadable text fails with its value shown and the old date
    // kept.
    const std::optional<DateTime> value = DateTime::ParseInvariant(*text);
    if (!value) return context.Fail("not a date-time: " + Shown(node));
    out = *value;
    return true;
}
