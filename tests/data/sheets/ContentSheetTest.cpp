/*
 * Checks how ContentSheet turns tab-separated text into a grid of cells and back. Both directions
 * return nothing on failure and put the reason in the error string.
 */
#include <gtest/gtest.h>

#include "tools/ContentSheet.h"

namespace {
using Grid = std::vector<std::vector<std::string>>;

TEST(ContentSheet, RowsArePaddedToTheWidestAndTrailingEmptyCellsDoNotCount) {
    // The two texts differ in the last line feed, which is optional. The last row has five cells,
    // but its filled part ends at "x", so the width is three. The blank line in the middle stays
    // as a row of empty cells.
    for (const std::string text : {"idx\tname\n1\n\n2\t\tx\t\t\n", "idx\tname\n1\n\n2\t\tx\t\t"}) {
        std::string error;
        const std::optional<XlsxSheet> sheet = ContentSheet::Parse("036.Unlock", text, error);
        ASSERT_TRUE(sheet) << error;
        EXPECT_EQ(sheet->name, "036.Unlock");
        EXPECT_EQ(sheet->rows, (Grid{{"idx", "name", ""}, {"1", "", ""}, {"", "", ""}, {"2", "", "x"}}));
    }
}

TEST(ContentSheet, FormatGivesBackTheReviewForm) {
    // The blank row is padded to three cells when parsed, and Format must write it as a bare line
    // feed again for the texts to match.
    const std::string text = "Index\tEnglish\tKorean\n1\tTwo%&lines\t두 줄\n\n2\t\tBack\\nslash\n";
    std::string error;
    const std::optional<XlsxSheet> sheet = ContentSheet::Parse("003.Translate", text, error);
    ASSERT_TRUE(sheet) << error;
    EXPECT_EQ(ContentSheet::Format(*sheet, error), text);

    // A real line break inside a cell would split the row in the text form, so Format refuses it.
    // Its message counts lines and cells from 1.
    XlsxSheet broken{"003.Translate", {{"1", "real\nbreak"}}};
    EXPECT_EQ(ContentSheet::Format(broken, error), std::nullopt);
    EXPECT_NE(error.find("line 1: cell 2"), std::string::npos) << error;
}

TEST(ContentSheet, TextAWorkbookCannotKeepIsRefused) {
    struct Case {
        std::string text;
        std::string reason;
    };
    // Blank lines are refused at the end of a text, though one between rows is kept. A last line
    // made of tabs counts as blank too.
    const Case cases[] = {
        {"", "no header row"},           {"\n", "no header row"},         {"idx\r\n1\r\n", "a CR"},
        {"idx\n1\vx\n", "vertical tab"}, {"idx\n1\n\n", "blank lines"},   {"idx\n1\n\t\t\n", "blank lines"},
        {"idx\n\xff\n", "UTF-8"},        {"idx\nA_x0041_B\n", "_xHHHH_"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(ContentSheet::Parse("055.TipText", c.text, error), std::nullopt) << testing::PrintToString(c.text);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // rfind with position 0 can match only at the start, so this tests for a prefix.
        EXPECT_EQ(error.rfind("055.TipText", 0), 0u) << "names the sheet: " << error;
    }
}
}  // namespace
