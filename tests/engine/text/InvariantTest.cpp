/*
 * Pins the conversion between numbers and text in both directions. Tables of value and text pairs
 * fix the printed forms and the accepted input, and a random sweep joins the two by printing a
 * number and reading it back. The Parse functions answer refused text with an empty optional,
 * while TryParse reports it through a bool and an output argument.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "engine/text/Invariant.h"

// Fifteen significant digits hide binary noise, so 0.1 + 0.2 prints as 0.3, but different doubles
// can then share one text. The exponent form is chosen after rounding: 999999999999999.9 rounds up
// to 1E+15 and takes it, while 1e14 stays plain.
TEST(Invariant, DoublesPrintInTheFifteenDigitGeneralForm) {
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {-1.5, "-1.5"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},
        {1234.5, "1234.5"},
        {1 / 3.0, "0.333333333333333"},
        {2 / 3.0, "0.666666666666667"},
        {1e14, "100000000000000"},
        {1e15, "1E+15"},
        {999999999999999.9, "1E+15"},
        {1e20, "1E+20"},
        {123456789012345678.0, "1.23456789012346E+17"},
        {0.0001, "0.0001"},
        {0.00001, "1E-05"},
        {-1.5e-7, "-1.5E-07"},
        {std::numeric_limits<double>::max(), "1.79769313486232E+308"},
        {std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
    };
    for (const Case& c : cases) EXPECT_EQ(Invariant::ToInvariantString(c.value), c.text) << c.text;
}

// A float gets just enough digits to identify it, so 1 / 3.0f needs eight. The switch to an
// exponent comes earlier than for doubles: 16777216 stays plain and 1e8f does not.
TEST(Invariant, FloatsPrintTheirShortestText) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {0.1f, "0.1"},
        {1.5f, "1.5"},
        {-0.0f, "0"},
        {1 / 3.0f, "0.33333334"},
        {1234567.f, "1234567"},
        {16777216.f, "16777216"},
        {1e8f, "1E+08"},
        {123456789.f, "1.2345679E+08"},
        {0.0001f, "0.0001"},
        {1e-5f, "1E-05"},
        {3.4028235e38f, "3.4028235E+38"},
    };
    for (const Case& c : cases) EXPECT_EQ(Invariant::ToInvariantString(c.value), c.text) << c.text;
    EXPECT_EQ(Invariant::ToInvariantString(-42), "-42");
    EXPECT_EQ(Invariant::ToInvariantString(int64_t{9'000'000'000}), "9000000000");
}

TEST(Invariant, ShortestTextsReadBackExactly) {
    // The fixed seed makes a failure repeat on the next run.
    std::mt19937_64 bits(12345);
    for (int i = 0; i < 100000; ++i) {
        uint64_t pattern = bits();
        // The float takes the low 32 bits and the double all 64. Raw bit patterns reach very
        // large, very small and subnormal values that a uniform range would hardly touch.
        float f = std::bit_cast<float>(static_cast<uint32_t>(pattern));
        double d = std::bit_cast<double>(pattern);
        // NaN is unequal even to itself and infinities have no readable text, so neither can make
        // the round trip.
        if (std::isfinite(f)) {
            auto text = Invariant::ToInvariantString(f);
            ASSERT_EQ(Invariant::ParseFloat(text), f) << text;
        }
        if (std::isfinite(d)) {
            // The fifteen-digit form would not do here: 0.1 + 0.2 would come back as 0.3, which is
            // another double.
            auto text = Invariant::ToRoundTripString(d);
            ASSERT_EQ(Invariant::ParseDouble(text), d) << text;
        }
    }
}

// Whitespace is allowed around the number but not inside it, with at most one sign directly before
// the digits. A value outside the type's range gives an empty result instead of wrapping or
// clamping.
TEST(Invariant, ParsesWholeNumbersStrictly) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // The smallest int is written as a subtraction because 2147483648 does not fit an int literal.
    const Case cases[] = {
        {"42", 42},
        {" -17 ", -17},
        {"+5", 5},
        {"\t9\r\n", 9},
        {"007", 7},
        {"-0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"-", std::nullopt},
        {"1.0", std::nullopt},
        {"1e3", std::nullopt},
        {"12a", std::nullopt},
        {"+-5", std::nullopt},
        {"- 5", std::nullopt},
        {"0x10", std::nullopt},
        {"1 2", std::nullopt},
        {"1,000", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Invariant::ParseInt(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(Invariant::ParseLong("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(Invariant::ParseLong(" -9223372036854775808"), INT64_MIN);
    EXPECT_EQ(Invariant::ParseLong("9223372036854775808"), std::nullopt);
    EXPECT_EQ(Invariant::ParseLong("5000000000"), 5'000'000'000);
}

TEST(Invariant, ParsesRealNumbersWithSignFractionAndExponent) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"1.5", 1.5},
        {" -2.5e3 ", -2500},
        {".5", 0.5},
        {"5.", 5},
        {"+1E-2", 0.01},
        {"0.1", 0.1},
        {"123456789012345678901234567890", 1.2345678901234568e29},
        {"4.9e-324", std::numeric_limits<double>::denorm_min()},
        {"1e-400", 0},
        {"-1e-400", -0.0},
        {"1e400", std::nullopt},
        {"-1e400", std::nullopt},
        {"inf", std::nullopt},
        {"Infinity", std::nullopt},
        {"NaN", std::nullopt},
        {"1,000", std::nullopt},
        {"1.2.3", std::nullopt},
        {"e5", std::nullopt},
        {".", std::nullopt},
        {"-", std::nullopt},
        {"1e", std::nullopt},
        {"0x1p3", std::nullopt},
        {"", std::nullopt},
        {"--1", std::nullopt},
        {"1.5f", std::nullopt},
    };
    // Too large and too small differ: 1e400 is refused, while 1e-400 reads as zero. The comparison
    // treats 0 and -0.0 as equal.
    for (const Case& c : cases) EXPECT_EQ(Invariant::ParseDouble(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(Invariant::ParseFloat("0.1"), 0.1f);
    EXPECT_EQ(Invariant::ParseFloat("3.4028235e38"), std::numeric_limits<float>::max());
    // The limit is the float's own, since 3.5e38 would fit a double easily.
    EXPECT_EQ(Invariant::ParseFloat("3.5e38"), std::nullopt);
    EXPECT_EQ(Invariant::ParseFloat("1e-50"), 0.0f);
}

TEST(Invariant, TryParseGivesZeroOnFailure) {
    // Starting from a nonzero value shows that a failed parse writes zero and does not leave the
    // old content.
    int i = 5;
    EXPECT_TRUE(Invariant::TryParse(" 12 ", i));
    EXPECT_EQ(i, 12);
    EXPECT_FALSE(Invariant::TryParse("12x", i));
    EXPECT_EQ(i, 0);
    int64_t l = 5;
    EXPECT_FALSE(Invariant::TryParse("", l));
    EXPECT_EQ(l, 0);
    float f = 5;
    EXPECT_TRUE(Invariant::TryParse("-0.25", f));
    EXPECT_EQ(f, -0.25f);
    double d = 5;
    EXPECT_FALSE(Invariant::TryParse("1e999", d));
    EXPECT_EQ(d, 0);
}
