/*
 * Pins how floats pass through JSON text by way of doubles and come back as the same float. The
 * helpers chain the number conversions with the writer and reader, so most checks cover the whole
 * trip. Doubles too large for a float must be refused.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>

#include "engine/json/JsonNumber.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"

namespace {
using Json = nlohmann::ordered_json;

std::string WriteFloat(float value) {
    return JsonWriter::Write(Json(JsonNumber::FloatToDouble(value)));
}

// Through text and back, as a float member travels.
float ReadFloat(const std::string& text) {
    const auto node = JsonReader::Parse(text);
    EXPECT_TRUE(node) << text;
    // A refused double shows up as -1, and text that failed to parse as 0.
    return JsonNumber::DoubleToFloat(node ? node->get<double>() : 0).value_or(-1.0f);
}
}  // namespace

TEST(JsonNumber, FloatsAreWrittenWithTheirShortestDigits) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {0.1f, "0.1"},
        {0.3f, "0.3"},
        {1.0f, "1.0"},
        {-0.0f, "-0.0"},
        {2.5e-3f, "0.0025"},
        {16777216.0f, "16777216.0"},
        {1e10f, "10000000000.0"},
        {1e20f, "1e+20"},
        {std::numeric_limits<float>::max(), "3.4028235e+38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {7.038531e-26f, "7.038531e-26"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WriteFloat(c.value), c.text);
        // Bits are compared because -0.0 == 0.0 would hide a lost sign.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(ReadFloat(c.text)), std::bit_cast<std::uint32_t>(c.value)) << c.text;
    }
}

TEST(JsonNumber, ReadingAvoidsTheDoubleRoundingOfAPlainCast) {
    const float value = 7.038531e-26f;
    const double carried = JsonNumber::FloatToDouble(value);
    // The digits are rounded once to a double and again by the cast, which here ends on a
    // neighbouring float. DoubleToFloat must find the original.
    EXPECT_NE(static_cast<float>(carried), value);
    EXPECT_EQ(JsonNumber::DoubleToFloat(carried), value);
}

TEST(JsonNumber, EveryFloatReadsBackExactly) {
    // The fixed seed gives the same floats in every run.
    std::mt19937 random(20240309);
    for (int i = 0; i < 200000; ++i) {
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
        // Random bits also form infinities and NaNs, which JSON can't hold.
        if (!std::isfinite(value)) continue;
        const std::string text = WriteFloat(value);
        ASSERT_EQ(std::bit_cast<std::uint32_t>(ReadFloat(text)), std::bit_cast<std::uint32_t>(value)) << text;
    }
}

TEST(JsonNumber, DoublesBeyondTheFloatRangeAreRefused) {
    // Halfway between the largest float and 2^128. The double just below still rounds down to the
    // largest float, while the tie itself would round up to infinity.
    const double halfUnitAboveMax = 0x1.ffffffp127;
    EXPECT_EQ(JsonNumber::DoubleToFloat(std::nextafter(halfUnitAboveMax, 0.0)), std::numeric_limits<float>::max());
    EXPECT_EQ(JsonNumber::DoubleToFloat(halfUnitAboveMax), std::nullopt);
    EXPECT_EQ(JsonNumber::DoubleToFloat(-1e39), std::nullopt);
    EXPECT_EQ(JsonNumber::DoubleToFloat(1e300), std::nullopt);

    // Too small is not out of range: the value rounds to zero and keeps its sign.
    const std::optional<float> tiny = JsonNumber::DoubleToFloat(-1e-50);
    ASSERT_TRUE(tiny);
    EXPECT_EQ(*tiny, 0.0f);
    EXPECT_TRUE(std::signbit(*tiny));
}
