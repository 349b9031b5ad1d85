/*
 * Writes a two-sheet workbook with libxlsxwriter and checks that the reader gives back exactly the
 * expected grid of texts. SetUp makes the file before each test and TearDown deletes it. One test
 * opens it by path and the other hands over its bytes, and both compare against the same two
 * grids. A cell changed in SetUp therefore needs the same change in UnlockGrid or TranslateGrid.
 */
#include <gtest/gtest.h>
#include <unistd.h>
#include <xlsxwriter.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "engine/xlsx/XlsxWorkbook.h"

namespace {
using Grid = std::vector<std::vector<std::string>>;

// A two-sheet workbook written by a real writer into a file of the test's own.
struct XlsxWorkbookGolden : testing::Test {
    // Assigned before anything in SetUp can fail, because TearDown runs and removes this file even
    // after a failed assertion there.
    std::string path;

    void SetUp() override {
        // The process id and test name keep tests that run in parallel from writing over each
        // other's file.
        path = testing::TempDir() + "golden-" + std::to_string(getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name() + ".xlsx";
        lxw_workbook* workbook = workbook_new(path.c_str());
        ASSERT_NE(workbook, nullptr);
        lxw_format* shaded = workbook_add_format(workbook);
        format_set_bg_color(shaded, LXW_COLOR_YELLOW);

        lxw_worksheet* unlock = workbook_add_worksheet(workbook, "036.Unlock");
        const char* header[] = {"Id", "Name", "Cost", "Ratio", "Open", "Total", "Memo"};
        for (lxw_col_t c = 0; c < 7; ++c) worksheet_write_string(unlock, 0, c, header[c], nullptr);

        worksheet_write_number(unlock, 1, 0, 1, nullptr);
        worksheet_write_string(unlock, 1, 1, "Sword & <Shield>", nullptr);
        worksheet_write_number(unlock, 1, 2, 1500, nullptr);
        worksheet_write_number(unlock, 1, 3, 1500.5, nullptr);
        worksheet_write_boolean(unlock, 1, 4, 1, nullptr);
        // The library does not calculate formulas; it stores the result passed here beside the
        // formula. The grid expects that stored 3000, not the formula text.
        worksheet_write_formula_num(unlock, 1, 5, "=C2*2", nullptr, 3000);
        worksheet_write_string(unlock, 1, 6, "line1\nline2", nullptr);

        worksheet_write_number(unlock, 2, 0, 2, nullptr);
        worksheet_write_string(unlock, 2, 1, "  padded ", nullptr);
        worksheet_write_number(unlock, 2, 2, 1E+20, nullptr);
        worksheet_write_number(unlock, 2, 3, 0.00001, nullptr);
        worksheet_write_boolean(unlock, 2, 4, 0, nullptr);
        worksheet_write_formula_str(unlock, 2, 5, "=B3&\"!\"", nullptr, "  padded !");

        worksheet_write_number(unlock, 3, 0, -3, nullptr);
        worksheet_write_string(unlock, 3, 1, "Sword & <Shield>", nullptr);  // shared with B2
        worksheet_write_number(unlock, 3, 2, -42.25, nullptr);
        // As a double this sum is 0.30000000000000004, which the 15-digit text brings back to 0.3.
        worksheet_write_number(unlock, 3, 3, 0.1 + 0.2, nullptr);
        // Column 4 is left out in this row, so the grid must show an empty text there and not move
        // the total to the left.
        worksheet_write_number(unlock, 3, 5, -1.5E-7, nullptr);

        // A formatted blank cell and formatted empty rows widen and lengthen the used range.
        worksheet_write_blank(unlock, 4, 7, shaded);
        worksheet_set_row(unlock, 5, 30, shaded);
        worksheet_set_row(unlock, 6, 30, shaded);

        lxw_worksheet* translate = workbook_add_worksheet(workbook, "003.Translate");
        worksheet_write_string(translate, 0, 0, "Key", nullptr);
        worksheet_write_string(translate, 0, 1, "Kor", nullptr);
        worksheet_write_string(translate, 0, 2, "Eng", nullptr);
        worksheet_write_number(translate, 1, 0, 1001, nullptr);
        worksheet_write_string(translate, 1, 1, "안녕하세요", nullptr);
        worksheet_write_string(translate, 1, 2, "Hello%&puppy", nullptr);
        worksheet_write_number(translate, 2, 0, 1002, nullptr);
        worksheet_write_string(translate, 2, 2, "Id", nullptr);  // the same text as a header cell of the first sheet

        // The file is written only here. The call also frees the workbook with its sheets and
        // formats, so none of the pointers above may be used after it.
        ASSERT_EQ(workbook_close(workbook), LXW_NO_ERROR);
    }
    void TearDown() override { std::remove(path.c_str()); }

    std::string FileBytes() const {
        // Binary mode and stream-buffer iterators keep every byte, including those that formatted
        // reading would skip as white space.
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
};

// Every row is padded to the full width of the used range, so the header row too ends in an empty
// text for column H, where only the blank cell lies.
const Grid UnlockGrid = {
    {"Id", "Name", "Cost", "Ratio", "Open", "Total", "Memo", ""},
    {"1", "Sword & <Shield>", "1500", "1500.5", "True", "3000", "line1\nline2", ""},
    {"2", "  padded ", "1E+20", "1E-05", "False", "  padded !", "", ""},
    {"-3", "Sword & <Shield>", "-42.25", "0.3", "", "-1.5E-07", "", ""},
    {"", "", "", "", "", "", "", ""},
    {"", "", "", "", "", "", "", ""},
    {"", "", "", "", "", "", "", ""},
};

const Grid TranslateGrid = {
    {"Key", "Kor", "Eng"},
    {"1001", "안녕하세요", "Hello%&puppy"},
    {"1002", "", "Id"},
};
}  // namespace

TEST_F(XlsxWorkbookGolden, ReadsEverySheetInOrderWithExactCells) {
    XlsxWorkbook workbook = XlsxWorkbook::FromFile(path);

    ASSERT_TRUE(workbook.IsOpen()) << workbook.Error();
    ASSERT_EQ(workbook.Sheets().size(), 2u);
    EXPECT_EQ(workbook.Sheets()[0].name, "036.Unlock");
    EXPECT_EQ(workbook.Sheets()[0].rows, UnlockGrid);
    // The last formatted row has index 6, which makes 7 rows; the blank cell at column index 7
    // makes 8 columns.
    EXPECT_EQ(workbook.Sheets()[0].RowCount(), 7u);
    EXPECT_EQ(workbook.Sheets()[0].ColumnCount(), 8u);
    EXPECT_EQ(workbook.Sheets()[1].name, "003.Translate");
    EXPECT_EQ(workbook.Sheets()[1].rows, TranslateGrid);
}

TEST_F(XlsxWorkbookGolden, BytesInMemoryReadTheSameAsTheFile) {
    XlsxWorkbook workbook = XlsxWorkbook::FromBytes(FileBytes());

    ASSERT_TRUE(workbook.IsOpen()) << workbook.Error();
    ASSERT_EQ(workbook.Sheets().size(), 2u);
    EXPECT_EQ(workbook.Sheets()[0].rows, UnlockGrid);
    EXPECT_EQ(workbook.Sheets()[1].rows, TranslateGrid);
}
