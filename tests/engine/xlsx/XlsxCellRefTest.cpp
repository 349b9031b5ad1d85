/*
 * Checks that cell references decode to zero-based rows and columns, and that malformed or
 * out-of-range text gives an empty result.
 */
#include <gtest/gtest.h>

#include "engine/xlsx/XlsxCellRef.h"

TEST(XlsxCellRef, DecodesLettersAsBase26AndRowsFromOne) {
    struct Case {
        const char* text;
        std::uint32_t row, column;
    };
    // AA12: the letters give 1 * 26 + 1 = 27, so column 26, and 12 gives row 11.
    const Case cases[] = {
        {"A1", 0, 0},     {"Z1", 0, 25},   {"AA12", 11, 26}, {"AZ3", 2, 51},
        {"BA1", 0, 52},   {"ZZ9", 8, 701}, {"AAA1", 0, 702}, {"XFD1048576", 1048575, 16383},
        {"aa12", 11, 26},
    };
    for (const Case& c : cases) {
        auto ref = XlsxCellRef::Parse(c.text);
        ASSERT_TRUE(ref) << c.text;
        EXPECT_EQ(*ref, (XlsxCellRef{c.row, c.column})) << c.text;
    }
}

TEST(XlsxCellRef, RefusesWhatNamesNoCell) {
    for (const char* text : {"", "A", "12", "A0", "XFE1", "A1048577", "A1B", "$A$1", "A-1", "A99999999999"}) {
        EXPECT_FALSE(XlsxCellRef::Parse(text)) << text;
    }
}
