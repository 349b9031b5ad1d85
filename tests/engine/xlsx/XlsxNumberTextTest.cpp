/*
 * Checks that a stored number is rewritten from its value with at most 15 significant digits, and
 * that other text comes back unchanged.
 */
#include <gtest/gtest.h>

#include "engine/xlsx/XlsxNumberText.h"

TEST(XlsxNumberText, WritesTheValueNotTheStoredSpelling) {
    struct Case {
        const char* stored;
        const char* text;
    };
    // Small values switch to exponent form between 0.0001, which stays plain, and 0.00001, which
    // becomes 1E-05; the exponent has a sign and at least two digits.
    const Case cases[] = {
        {"1500", "1500"},
        {"1500.0", "1500"},
        {"1.5E3", "1500"},
        {"1500.5", "1500.5"},
        {"-42.25", "-42.25"},
        {"0", "0"},
        {"-0", "0"},
        {"1E+20", "1E+20"},
        {"1.0E20", "1E+20"},
        {"100000000000000000000", "1E+20"},
        {"1e20", "1E+20"},
        {"0.00001", "1E-05"},
        {"1E-5", "1E-05"},
        {"0.0001", "0.0001"},
        {"123456789012345", "123456789012345"},        // 15 digits stay whole
        {"1234567890123456", "1.23456789012346E+15"},  // the 16th is rounded away
        {"0.30000000000000004", "0.3"},
        {"2.9999999999999996", "3"},
        {"1.7976931348623157E+308", "1.79769313486232E+308"},
        {" 7 ", "7"},
        {"+7", "7"},
    };
    for (const Case& c : cases) EXPECT_EQ(XlsxNumberText(c.stored), c.text) << c.stored;
}

TEST(XlsxNumberText, KeepsTextThatIsNoFiniteNumber) {
    // "1e999" is well formed but overflows a double, so it is kept as text too.
    for (const char* stored : {"", "abc", "1.5x", "1e999", "nan", "inf", "0x10", "+-1"})
        EXPECT_EQ(XlsxNumberText(stored), stored);
}
