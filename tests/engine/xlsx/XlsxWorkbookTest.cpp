/*
 * Feeds the reader packages built in memory from hand-written XML, so that rare but readable forms
 * and precise damage can be tried. Sheet XML goes through TestSheetXml and TestWorkbookParts into
 * a list of parts, ZipBytes packs the list, and XlsxWorkbook::FromBytes reads it; ReadOneSheet
 * runs that whole path for a single sheet. The damage cases start from a good list and drop,
 * replace or corrupt one part. They expect no sheets and an error text that names the cause.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/xlsx/XlsxWorkbook.h"
#include "tests/engine/xlsx/TestWorkbook.h"
#include "tests/engine/xlsx/ZipBytes.h"

namespace {
using Grid = std::vector<std::vector<std::string>>;

// Serves both as the namespace of the id attribute on a sheet element and, with a suffix such as
// "/worksheet", as a relationship type.
const std::string RelNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// The one sheet of a workbook made of this worksheet and shared-string table.
Grid ReadOneSheet(const std::string& sheetXml, const std::string& sharedStringsXml = {}) {
    XlsxWorkbook workbook =
        XlsxWorkbook::FromBytes(ZipBytes(TestWorkbookParts({{"Sheet", sheetXml}}, sharedStringsXml)));
    EXPECT_TRUE(workbook.IsOpen()) << workbook.Error();
    // The ASSERT macros return without a value and so cannot be used in a function that returns a
    // Grid. The count is checked by hand instead, and the early return avoids indexing a sheet
    // that is not there.
    if (workbook.Sheets().size() != 1) {
        ADD_FAILURE() << "sheets: " << workbook.Sheets().size();
        return {};
    }
    return workbook.Sheets()[0].rows;
}

// Works on its own copy, so the caller's list stays whole for the next case. A name that matches
// nothing removes nothing and raises no failure, so it must be spelled exactly as in the list.
ZipEntries Without(ZipEntries parts, const std::string& name) {
    parts.erase(std::remove_if(parts.begin(), parts.end(), [&](const auto& part) { return part.first == name; }),
                parts.end());
    return parts;
}

// The archive with one byte of a part's compressed data flipped, as a bad transfer would leave it.
std::string WithDamagedData(std::string bytes, const std::string& part) {
    std::size_t name = bytes.find(part);  // first in the local header, ahead of the data
    // Reads a 16-bit little-endian number, as zip headers store them: bytes 0x18 0x00 give 24. The
    // casts through unsigned char stop bytes from 0x80 up from turning negative and spoiling the
    // result.
    auto field = [&](std::size_t at) {
        return static_cast<std::size_t>(static_cast<unsigned char>(bytes[at])) |
               static_cast<std::size_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
    };
    // The name follows the 30 fixed bytes of a zip local header, so stepping back 30 finds the
    // header's start. The name length is at offset 26 and the extra-field length at 28.
    std::size_t header = name - 30;
    // For "xl/worksheets/sheet1.xml" the name length is 24, so without an extra field the data
    // begins 24 bytes after the name does.
    std::size_t data = name + field(header + 26) + field(header + 28);
    // XOR with a non-zero value is sure to change the byte. The headers stay intact, so the
    // archive still opens and the failure has to show up when this part is read.
    bytes[data + 3] = static_cast<char>(bytes[data + 3] ^ 0x5A);
    return bytes;
}

// Changes the text before zipping, so the new part gets a matching checksum and the reader meets
// bad content, not a bad archive. A name that matches nothing leaves the list as it was.
ZipEntries Replacing(ZipEntries parts, const std::string& name, const std::string& text) {
    for (auto& part : parts) {
        if (part.first == name) part.second = text;
    }
    return parts;
}
}  // namespace

TEST(XlsxWorkbook, SharedStringsJoinRunsSkipPhoneticGuidesAndKeepEveryPlace) {
    // Cells refer to these items by position, 0 to 11. The two empty ones at 2 and 3 must keep
    // their places, or each later cell would show its neighbour's text.
    const std::string items =
        "<si><t>plain</t></si>"
        "<si><r><t>Bold</t></r><r><rPr><b/></rPr><t xml:space=\"preserve\"> and plain</t></r></si>"
        "<si/>"
        "<si><t/></si>"
        "<si><t>東京</t><rPh sb=\"0\" eb=\"2\"><t>トウキョウ</t></rPh><phoneticPr fontId=\"1\"/></si>"
        "<si><r><t>漢</t></r><r><t>字</t></r><rPh sb=\"0\" eb=\"1\"><t>かん</t></rPh></si>"
        "<si><t xml:space=\"preserve\">  two spaces </t></si>"
        "<si><t xml:space=\"preserve\"> </t></si>"
        "<si><t>Fish &amp; Chips &lt;3&gt;</t></si>"
        "<si><t>line1\nline2</t></si>"
        "<si><t>cr_x000D_\nlf _x005F_x0041_ _x00e9_ _xD83D__xDC36_</t></si>"
        "<si><t><![CDATA[<raw> & ]]></t></si>";
    std::string cells;
    // The count must equal the number of items above, since an index past the table makes the
    // whole read fail. The cells have no r, so they fill A1 to L1 in order.
    for (int i = 0; i < 12; ++i) cells += "<c t=\"s\"><v>" + std::to_string(i) + "</v></c>";

    Grid grid = ReadOneSheet(TestSheetXml("<row r=\"1\">" + cells + "</row>"), TestSharedStringsXml(items));

    // In item 10, _x005F_ stands for an underscore, so the x0041_ after it stays literal and is
    // not decoded to A. The surrogates D83D and DC36 are two escapes that must join into the one
    // character U+1F436.
    EXPECT_EQ(grid, (Grid{{"plain", "Bold and plain", "", "", "東京", "漢字", "  two spaces ", " ", "Fish & Chips <3>",
                           "line1\nline2", "cr\r\nlf _x0041_ é 🐶", "<raw> & "}}));
}

TEST(XlsxWorkbook, CellKindsGiveTheirTexts) {
    // Where a cell has both a formula and a value, the stored value is what counts. N1 has a
    // formula and no value, and so gives an empty text. Style numbers play no part: K1 becomes
    // 1500 through the number rule alone.
    const std::string row =
        "<row r=\"1\">"
        "<c r=\"A1\" t=\"inlineStr\"><is><t>inline &amp; text</t></is></c>"
        "<c r=\"B1\" t=\"inlineStr\"><is><r><t>rich </t></r><r><t>inline</t></r><rPh><t>x</t></rPh></is></c>"
        "<c r=\"C1\" t=\"str\"><f>A1&amp;\"!\"</f><v>inline &amp; text!</v></c>"
        "<c r=\"D1\"><f>2*3</f><v>6</v></c>"
        "<c r=\"E1\" t=\"b\"><v>1</v></c>"
        "<c r=\"F1\" t=\"b\"><f>1=2</f><v>0</v></c>"
        "<c r=\"G1\" t=\"e\"><v>#DIV/0!</v></c>"
        "<c r=\"H1\" t=\"e\"><f>NA()</f><v>#N/A</v></c>"
        "<c r=\"I1\" t=\"n\"><v>1.0E20</v></c>"
        "<c r=\"J1\"><v>100000000000000000000</v></c>"
        "<c r=\"K1\" s=\"3\"><v>1500.0</v></c>"
        "<c r=\"L1\" s=\"1\"/>"
        "<c r=\"M1\" t=\"d\"><v>2024-03-01T00:00:00</v></c>"
        "<c r=\"N1\" t=\"str\"><f>\"\"</f></c>"
        "</row>";

    // L1 and N1 are empty but still take a column, which makes 14 texts in the row.
    EXPECT_EQ(ReadOneSheet(TestSheetXml(row)),
              (Grid{{"inline & text", "rich inline", "inline & text!", "6", "True", "False", "#DIV/0!", "#N/A", "1E+20",
                     "1E+20", "1500", "", "2024-03-01T00:00:00", ""}}));
}

TEST(XlsxWorkbook, UsedRangeRunsFromA1ToTheLastRowAndCellElement) {
    struct Case {
        const char* what;
        std::string sheet;
        Grid grid;
    };
    const std::string v1 = "<v>1</v>";
    // In the first case D1 moves the column count to index 3, so the cell after it lands in E and
    // all rows become five wide. The row after r="5" becomes row 6, and the skipped rows 3 and 4
    // appear as empty ones. The <dimension> cases show that the grid follows the elements present,
    // whether the declared range is too small or too large.
    const Case cases[] = {
        {"rows and cells without r count on from the one before",
         TestSheetXml("<row><c t=\"inlineStr\"><is><t>a</t></is></c><c><v>1</v></c><c r=\"D1\"><v>4</v></c><c/></row>"
                      "<row><c><v>2</v></c></row>"
                      "<row r=\"5\"><c r=\"C5\"><v>3</v></c></row>"
                      "<row><c><v>6</v></c></row>"),
         {{"a", "1", "", "4", ""},
          {"2", "", "", "", ""},
          {"", "", "", "", ""},
          {"", "", "", "", ""},
          {"", "", "3", "", ""},
          {"6", "", "", "", ""}}},
        {"a row without r takes its row from its first cell",
         TestSheetXml("<row><c r=\"B3\"><v>1</v></c></row>"),
         {{"", ""}, {"", ""}, {"", "1"}}},
        {"data away from A1 keeps the empty rows and columns before it",
         TestSheetXml("<row r=\"3\"><c r=\"C3\"><v>9</v></c></row>", "<dimension ref=\"C3\"/>"),
         {{"", "", ""}, {"", "", ""}, {"", "", "9"}}},
        {"trailing empty cells and rows count",
         TestSheetXml("<row r=\"1\"><c r=\"A1\"><v>1</v></c><c r=\"C1\" s=\"2\"/></row><row r=\"2\"/>"
                      "<row r=\"3\" ht=\"20\" customHeight=\"1\"/>",
                      "<dimension ref=\"A1:C3\"/>"),
         {{"1", "", ""}, {"", "", ""}, {"", "", ""}}},
        {"a dimension smaller than the data",
         TestSheetXml("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row><row r=\"2\"><c r=\"B2\"><v>2</v></c></row>",
                      "<dimension ref=\"A1\"/>"),
         {{"1", ""}, {"", "2"}}},
        {"a dimension larger than the data",
         TestSheetXml("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>", "<dimension ref=\"A1:Z100\"/>"),
         {{"1"}}},
        {"out of order rows land in their places",
         TestSheetXml("<row r=\"2\"><c r=\"A2\"><v>2</v></c></row><row r=\"1\"><c r=\"B1\"><v>1</v></c></row>"),
         {{"", "1"}, {"2", ""}}},
        {"no rows at all", TestSheetXml(""), {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadOneSheet(c.sheet), c.grid) << c.what;
}

TEST(XlsxWorkbook, DecodesFarReferences) {
    Grid grid = ReadOneSheet(TestSheetXml("<row r=\"12\"><c r=\"AA12\"><v>7</v></c></row>"));
    // The size checks are fatal because the lines below index the grid directly. AA12 is row index
    // 11 and column index 26, so 12 rows of 27 cells are the least that hold it.
    ASSERT_EQ(grid.size(), 12u);
    for (const auto& row : grid) ASSERT_EQ(row.size(), 27u);
    EXPECT_EQ(grid[11][26], "7");
    EXPECT_EQ(grid[11][25], "");
}

TEST(XlsxWorkbook, FollowsTheRelationshipsToEveryPartInWorkbookOrder) {
    // Prefixed elements, parts away from the usual names, targets absolute and with "..": all seen in the wild.
    const std::string main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    const std::string pkg = "http://schemas.openxmlformats.org/package/2006/relationships";
    // The sheet elements set the order: Second comes first although its sheetId is 2 and its
    // relationship is listed later. "sheets/../sheets/one.xml" is resolved from the folder of
    // main.xml to book/sheets/one.xml. The target /book/sheets/two.xml must find the entry stored
    // as Book/Sheets/Two.xml, so letter case is ignored. The hidden sheet is still read, and the
    // external hyperlink must not be looked up as a part.
    ZipEntries parts = {
        {"_rels/.rels", "<Relationships xmlns=\"" + pkg + "\"><Relationship Id=\"a\" Type=\"" + RelNs +
                            "/officeDocument\" Target=\"/book/main.xml\"/></Relationships>"},
        {"book/main.xml", "<x:workbook xmlns:x=\"" + main + "\" xmlns:rel=\"" + RelNs +
                              "\"><x:sheets><x:sheet name=\"Second\" sheetId=\"2\" rel:id=\"s2\"/>"
                              "<x:sheet name=\"Q&amp;A\" sheetId=\"1\" state=\"hidden\" rel:id=\"s1\"/>"
                              "</x:sheets></x:workbook>"},
        {"book/_rels/main.xml.rels",
         "<Relationships xmlns=\"" + pkg + "\">" + "<Relationship Id=\"s1\" Type=\"" + RelNs +
             "/worksheet\" Target=\"sheets/../sheets/one.xml\"/>" + "<Relationship Id=\"s2\" Type=\"" + RelNs +
             "/worksheet\" Target=\"/book/sheets/two.xml\"/>" + "<Relationship Id=\"t\" Type=\"" + RelNs +
             "/sharedStrings\" Target=\"text/strings.xml\"/>" + "<Relationship Id=\"h\" Type=\"" + RelNs +
             "/hyperlink\" Target=\"https://example.invalid/\" TargetMode=\"External\"/></Relationships>"},
        {"book/text/strings.xml", "<x:sst xmlns:x=\"" + main +
                                      "\"><x:si><x:t>first</x:t></x:si>"
                                      "<x:si><x:r><x:t>sec</x:t></x:r><x:r><x:t>ond</x:t></x:r></x:si></x:sst>"},
        {"book/sheets/one.xml", "<x:worksheet xmlns:x=\"" + main +
                                    "\"><x:sheetData><x:row r=\"1\"><x:c r=\"A1\" t=\"s\"><x:v>0</x:v></x:c>"
                                    "</x:row></x:sheetData></x:worksheet>"},
        {"Book/Sheets/Two.xml", "<worksheet xmlns=\"" + main +
                                    "\"><sheetData><row r=\"1\"><c r=\"B1\" t=\"s\"><v>1</v></c></row>"
                                    "</sheetData></worksheet>"},
    };

    XlsxWorkbook workbook = XlsxWorkbook::FromBytes(ZipBytes(parts));

    ASSERT_TRUE(workbook.IsOpen()) << workbook.Error();
    ASSERT_EQ(workbook.Sheets().size(), 2u);
    EXPECT_EQ(workbook.Sheets()[0].name, "Second");
    // Cell B1 points at string 1, whose runs "sec" and "ond" are joined; column A is filled with
    // an empty text.
    EXPECT_EQ(workbook.Sheets()[0].rows, (Grid{{"", "second"}}));
    EXPECT_EQ(workbook.Sheets()[1].name, "Q&A");
    EXPECT_EQ(workbook.Sheets()[1].rows, (Grid{{"first"}}));
    // Sheets are found by the decoded name, "Q&A" and not "Q&amp;A". An unknown name gives null,
    // so the result has to be tested before use.
    ASSERT_NE(workbook.FindSheet("Q&A"), nullptr);
    EXPECT_EQ(workbook.FindSheet("Q&A")->rows, (Grid{{"first"}}));
    EXPECT_EQ(workbook.FindSheet("Missing"), nullptr);
}

TEST(XlsxWorkbook, ReadsAPackageWithoutRootRelationshipsOrSharedStrings) {
    // With no root relationships to point at the workbook, the reader has to fall back to the
    // usual xl/workbook.xml. No shared-string XML is passed either, so that part is absent and
    // must not be required.
    ZipEntries parts =
        Without(TestWorkbookParts({{"Numbers", TestSheetXml("<row><c><v>1</v></c></row>")}}), "_rels/.rels");
    XlsxWorkbook workbook = XlsxWorkbook::FromBytes(ZipBytes(parts));
    ASSERT_TRUE(workbook.IsOpen()) << workbook.Error();
    ASSERT_EQ(workbook.Sheets().size(), 1u);
    EXPECT_EQ(workbook.Sheets()[0].rows, (Grid{{"1"}}));
}

TEST(XlsxWorkbook, DamagedDownloadsGiveAnErrorNotAWorkbook) {
    // The table holds one string, so index 0 is valid here and index 1, used in a case below, is
    // the first past the end.
    const ZipEntries good =
        TestWorkbookParts({{"Sheet", TestSheetXml("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c></row>")}},
                          TestSharedStringsXml("<si><t>a</t></si>"));
    const std::string goodBytes = ZipBytes(good);
    struct Case {
        const char* what;
        std::string bytes;
        const char* errorNames;
    };
    // The last member is a piece of text the error must contain. Half a zip counts as no archive,
    // because its directory is at the end, while one damaged part is reported by its own name. The
    // last case has just one row and one cell element, yet they span 1048576 * 16384, about 17
    // billion cells, so the reader has to refuse before it builds the grid.
    const Case cases[] = {
        {"empty bytes", "", "workbook.xml"},
        {"not a zip", "<html>502 Bad Gateway</html>", "archive"},
        {"a cut-off download", goodBytes.substr(0, goodBytes.size() / 2), "archive"},
        {"a damaged part", WithDamagedData(goodBytes, "xl/worksheets/sheet1.xml"), "xl/worksheets/sheet1.xml"},
        {"a zip of something else", ZipBytes({{"readme.txt", "hello"}}), "xl/workbook.xml"},
        {"bad workbook XML", ZipBytes(Replacing(good, "xl/workbook.xml", "<workbook><sheets>")), "xl/workbook.xml"},
        {"a workbook with no sheet list", ZipBytes(Replacing(good, "xl/workbook.xml", "<workbook/>")),
         "xl/workbook.xml"},
        {"no workbook relationships", ZipBytes(Without(good, "xl/_rels/workbook.xml.rels")),
         "xl/_rels/workbook.xml.rels"},
        {"a sheet part missing", ZipBytes(Without(good, "xl/worksheets/sheet1.xml")), "xl/worksheets/sheet1.xml"},
        {"bad sheet XML", ZipBytes(Replacing(good, "xl/worksheets/sheet1.xml", TestSheetXml("<row>"))),
         "xl/worksheets/sheet1.xml"},
        {"bad shared-string XML", ZipBytes(Replacing(good, "xl/sharedStrings.xml", "<sst><si>")),
         "xl/sharedStrings.xml"},
        {"a shared string past the table",
         ZipBytes(Replacing(good, "xl/worksheets/sheet1.xml",
                            TestSheetXml("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>1</v></c></row>"))),
         "shared string"},
        {"a bad cell reference",
         ZipBytes(Replacing(good, "xl/worksheets/sheet1.xml", TestSheetXml("<row r=\"1\"><c r=\"1A\"/></row>"))), "1A"},
        {"a bad row number",
         ZipBytes(Replacing(good, "xl/worksheets/sheet1.xml", TestSheetXml("<row r=\"0\"><c r=\"A1\"/></row>"))),
         "row"},
        {"a used range too large to hold",
         ZipBytes(Replacing(good, "xl/worksheets/sheet1.xml",
                            TestSheetXml("<row r=\"1048576\"><c r=\"XFD1048576\"/></row>"))),
         "too large"},
    };
    for (const Case& c : cases) {
        XlsxWorkbook workbook = XlsxWorkbook::FromBytes(c.bytes);
        EXPECT_FALSE(workbook.IsOpen()) << c.what;
        EXPECT_TRUE(workbook.Sheets().empty()) << c.what;
        EXPECT_NE(workbook.Error().find(c.errorNames), std::string::npos) << c.what << ": " << workbook.Error();
    }
    // The undamaged bytes must open, which shows that the failures above come from the damage and
    // not from the base package.
    EXPECT_TRUE(XlsxWorkbook::FromBytes(goodBytes).IsOpen()) << XlsxWorkbook::FromBytes(goodBytes).Error();
}

TEST(XlsxWorkbook, AMissingFileIsAnError) {
    // Failure to open is reported through the returned object, with the file name in its error,
    // and not by an exception.
    XlsxWorkbook workbook = XlsxWorkbook::FromFile(testing::TempDir() + "no-such-workbook.xlsx");
    EXPECT_FALSE(workbook.IsOpen());
    EXPECT_NE(workbook.Error().find("no-such-workbook.xlsx"), std::string::npos) << workbook.Error();
}

TEST(XlsxWorkbook, GarbledPartsGiveAWorkbookOrAnErrorNeverACrash) {
    const ZipEntries good = TestWorkbookParts(
        {{"Sheet", TestSheetXml("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"inlineStr\"><is><r><t>"
                                "x_x0041_</t></r></is></c><c r=\"C1\" t=\"b\"><v>1</v></c></row><row><c><v>1.5E3</v>"
                                "</c></row>",
                                "<dimension ref=\"A1:C2\"/>")}},
        TestSharedStringsXml("<si><r><t>a&amp;b</t></r><rPh><t>c</t></rPh></si>"));
    // The fixed seed gives the same 400 rounds on every run, so the round number printed on
    // failure is enough to repeat it.
    std::mt19937 random(20240301);
    const char alphabet[] = "<>/=\"&;_x0123456789ABFrtvcsi: \n";
    for (int round = 0; round < 400; ++round) {
        ZipEntries parts = good;
        auto& part = parts[random() % parts.size()].second;
        // Makes one to four replacements. The part keeps its length, and a character may be
        // replaced by itself. The - 1 leaves out the terminating null of the alphabet.
        for (int flips = 1 + static_cast<int>(random() % 4); flips > 0; --flips)
            part[random() % part.size()] = alphabet[random() % (sizeof alphabet - 1)];
        // Zipping after the changes keeps the checksums right, so the garbled text reaches the XML
        // and cell parsing and is not stopped at the archive.
        XlsxWorkbook workbook = XlsxWorkbook::FromBytes(ZipBytes(parts));
        // Either outcome is accepted, but the two must agree: open with no error, or not open with
        // one.
        EXPECT_EQ(workbook.IsOpen(), workbook.Error().empty()) << round;
    }
}
