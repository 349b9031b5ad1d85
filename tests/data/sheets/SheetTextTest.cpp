/*
 * Converts small .xlsx workbooks with ExcelReader and compares the sheet texts it makes with exact
 * strings. Each test writes a workbook to the path from File("XL1"), runs ConvertAndWait on it and
 * then reads the static tsvData, whose keys join the workbook's name and the sheet's name with an
 * underscore. In these texts a tab closes each cell and a vertical tab closes each row. One test
 * builds its workbook from typed cells, the other from raw XML parts.
 */
#include <gtest/gtest.h>

#include "data/ExcelReader.h"
#include "tests/data/sheets/SheetStoreFixture.h"
#include "tests/engine/xlsx/TestWorkbook.h"
#include "tests/engine/xlsx/ZipBytes.h"

namespace {
using SheetTextTest = SheetStoreFixture;

// A workbook from a real writer: typed cells, a header row, an empty row the used range still holds at the end.
TEST_F(SheetTextTest, WrittenWorkbookGivesTheGoldenText) {
    const std::string path = File("XL1");
    FixtureSheet unlock{"036.Unlock",
                        {{"idx", "type", "Open", "Cost", "Ratio"},
                         {"UNL1", "Skill1", FixtureCell::Boolean(true), 1500.0, 1500.5},
                         {"UNL2", "Equip1", FixtureCell::Boolean(false), 1E+20, -0.25},
                         {"Line\\nbreak", {}, {}, 0.0, 0.00001}},
                        1};
    FixtureSheet translate{"003.Translate", {{"Index", "English"}, {1.0, "Two%&lines"}}};
    WriteWorkbook(path, {unlock, translate});

    ConvertAndWait(path);

    // A missing cell still gives its tab, so each row here has five. The numbers take their short
    // form, 0.00001 becoming 1E-05, and the backslash and n in the last name stay two characters.
    EXPECT_EQ(ExcelReader::tsvData["XL1_036.Unlock"],
              "idx\ttype\tOpen\tCost\tRatio\t\v"
              "UNL1\tSkill1\tTrue\t1500\t1500.5\t\v"
              "UNL2\tEquip1\tFalse\t1E+20\t-0.25\t\v"
              "Line\\nbreak\t\t\t0\t1E-05\t\v"
              "\t\t\t\t\t\v");
    EXPECT_EQ(ExcelReader::tsvData["XL1_003.Translate"], "Index\tEnglish\t\v1\tTwo%&lines\t\v");
    EXPECT_EQ(ExcelReader::completeList, (std::vector<std::string>{"XL1_036.Unlock", "XL1_003.Translate"}))
        << "workbook order";
    EXPECT_TRUE(ExcelReader::isInitializeData);
    EXPECT_FALSE(ExcelReader::isConvertFailed);
    EXPECT_FALSE(std::filesystem::exists(path)) << "the downloaded file is deleted";
}

// Hand-written parts for what writers do to strings: rich-text runs, phonetic guides, an empty shared string, and
// numbers stored in other spellings.
TEST_F(SheetTextTest, StringTrapsAndNumberSpellingsGiveTheGoldenText) {
    const std::string sharedStrings = TestSharedStringsXml(
        "<si><t>Name</t></si>"
        "<si><r><t>Bo</t></r><r><rPr><b/></rPr><t>ne</t></r></si>"
        "<si><t>漢字</t><rPh sb=\"0\" eb=\"2\"><t>かんじ</t></rPh><phoneticPr fontId=\"1\"/></si>"
        "<si><t/></si>"
        "<si><t xml:space=\"preserve\"> x </t></si>");
    // A cell with t="s" holds a position in the shared strings, counted from 0: A3 points at 3,
    // the empty one. Row 4 has only C4, row 5 is absent and row 6 has no cells.
    const std::string sheet = TestSheetXml(
        "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>4</v></c>"
        "<c r=\"C1\" t=\"inlineStr\"><is><t>Cost</t></is></c></row>"
        "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>1</v></c><c r=\"B2\" t=\"s\"><v>2</v></c><c "
        "r=\"C2\"><v>1500.0</v></c></row>"
        "<row r=\"3\"><c r=\"A3\" t=\"s\"><v>3</v></c><c r=\"B3\" t=\"b\"><v>1</v></c>"
        "<c r=\"C3\"><v>100000000000000000000</v></c></row>"
        "<row r=\"4\"><c r=\"C4\" t=\"n\"><v>1.5005E3</v></c></row>"
        "<row r=\"6\" ht=\"30\" customHeight=\"1\"/>");
    const std::string path = File("XL1");
    WriteBytes(path, ZipBytes(TestWorkbookParts({{"044.ItemInfo", sheet}}, sharedStrings)));

    ConvertAndWait(path);

    // Rows 5 and 6 both come out as empty rows, so later rows would keep their positions.
    EXPECT_EQ(ExcelReader::tsvData["XL1_044.ItemInfo"],
              "Name\t x \tCost\t\v"
              "Bone\t漢字\t1500\t\v"
              "\tTrue\t1E+20\t\v"
              "\t\t1500.5\t\v"
              "\t\t\t\v"
              "\t\t\t\v");
}
}  // namespace
