/*
 * Checks how SheetTable turns text into rows and typed cells, how SheetError words a bad cell, and
 * which rows two of the ForEachRow modes pass on. Sheet builds a table under a fixed key, and that
 * key opens the cell and column errors compared through ErrorOf. Rows and columns count from 0,
 * and row 0 is the header.
 */
#include <gtest/gtest.h>

#include "data/tables/SheetTable.h"

namespace {
// Rows end with VT and cells with TAB, as the sheet store holds them.
SheetTable Sheet(std::string_view text) {
    return SheetTable::FromText("XL1_099.Fixture", text);
}

std::string ErrorOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const SheetError& error) {
        return error.what();
    }
    return "";
}
}  // namespace

TEST(SheetTable, ReadsTypedCellsByPositionAndHeader) {
    // The On cell is written fALSE and still reads as false, so its letter case does not matter.
    const SheetTable sheet = Sheet("Id\tRate\tOn\tList\tId\t\v7\t1.5\tfALSE\t1,-2,3\t9\t\v");
    const SheetRow row = sheet.Row(1);
    EXPECT_EQ(row.Int(0), 7);
    EXPECT_FLOAT_EQ(row.Float("Rate"), 1.5f);
    EXPECT_FALSE(row.Bool("On"));
    EXPECT_EQ(row.IntList("List"), (std::vector<int32_t>{1, -2, 3}));
    // A header repeated later maps to its first column.
    EXPECT_EQ(sheet.Column("Id"), 0u);
    // The empty text after the last VT counts as a row: header, data row and that one make 3.
    EXPECT_EQ(sheet.RowCount(), 3u);
}

TEST(SheetTable, BadCellsNameSheetRowAndColumn) {
    // Only a TAB ends a cell, and row 2 has none after its 2, so that row has 0 cells.
    const SheetTable sheet = Sheet("Id\tAttack\tList\t\v1\tabc\t\t\v2\v");
    struct Case {
        std::function<void()> read;
        std::string error;
    };
    const Case cases[] = {
        {[&] { sheet.Row(1).Int("Attack"); }, "XL1_099.Fixture, row 1, column 1 (Attack): \"abc\" is not an integer"},
        {[&] { sheet.Row(1).IntList(2); },
         "XL1_099.Fixture, row 1, column 2 (List): \"\" is not a comma list of integers"},
        {[&] { sheet.Row(2).Int(1); }, "XL1_099.Fixture, row 2, column 1 (Attack): the row is short (0 cells)"},
        {[&] { sheet.Row(1).Int("Defence"); }, "XL1_099.Fixture: the header row has no column \"Defence\""},
        {[&] { sheet.Row(1).Bool(0); }, "XL1_099.Fixture, row 1, column 0 (Id): \"1\" is not True or False"},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.read), c.error);
    EXPECT_EQ(ErrorOf([] { SheetTable::Load("XL1_098.Missing"); }), "the table set has no sheet XL1_098.Missing");
}

TEST(SheetTable, RowEndRules) {
    const SheetTable sheet = Sheet("A\tB\t\v1\tx\t\v\t\t\v3\ty\t\v");
    std::vector<std::size_t> untilEmpty, skipShort;
    sheet.ForEachRow(SheetTable::Rows::UntilEmptyFirstCell,
                     [&](const SheetRow& row) { untilEmpty.push_back(row.Number()); });
    sheet.ForEachRow(SheetTable::Rows::SkipShort, [&](const SheetRow& row) { skipShort.push_back(row.Number()); });
    // Row 2 begins with an empty cell, so this mode ends there and does not reach row 3.
    EXPECT_EQ(untilEmpty, (std::vector<std::size_t>{1}));
    // The blank row reaches the reader; only the element after the last VT is passed over.
    EXPECT_EQ(skipShort, (std::vector<std::size_t>{1, 2, 3}));
}
