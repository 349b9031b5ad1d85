/*
 * Tests TablePacker, which turns sheet files into the game's resources, and SheetSchema, which
 * holds the headers those files must match. The accepting tests make a round trip: they write a
 * workbook or a whole resource folder, read it back through ExcelReader and compare the texts with
 * what went in. The refusing tests check the message that the packer leaves in its error argument,
 * and that a refused pack leaves the encrypted store as it was.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "data/ExcelReader.h"
#include "engine/io/AtomicFile.h"
#include "engine/xlsx/XlsxWorkbook.h"
#include "tests/data/sheets/SheetStoreFixture.h"
#include "tools/SheetSchema.h"
#include "tools/TablePacker.h"

namespace {
using TablePackerTest = SheetStoreFixture;

// The seven columns that 036.Unlock must have, in order. The header cases below add a column to
// this line, while the refused headers with a changed or dropped column are written out in full.
const std::string UnlockHeader = "idx\ttype\tdesEn\tchapter\tstage\tshowStyle\tnotice";

// What the workbook gives back must be the text the built-in set holds: numbers only where they read back the same.
TEST_F(TablePackerTest, WorkbookCellsReadBackAsTheyWereWritten) {
    // Cells such as "007", "1.50", "+5" and "1500.0" must stay text, because a stored number would
    // come back in another spelling: 1500.0 would read as 1500. "=A1" must likewise return as
    // these three characters and not as the result of a formula.
    const std::vector<XlsxSheet> sheets = {
        {"036.Unlock",
         {{"idx", "1500", "1500.5", "1E+20", "1E-05", "-3", "0.1", "True", "False"},
          {"007", "1.50", "1e20", "+5", " 5", "true", "12345678901234567890", "-0", "1500.0"},
          {"  padded ", "Sword & <Shield>", "a\\nb", "%&", "2024-01-01 00:00:00", "", "BONE_00001", "漢字", "=A1"}}},
        {"003.Translate", {{"Index", "English"}, {"1", "Yes"}}},
    };
    const std::string path = File("tables.xlsx");
    std::string error;
    ASSERT_TRUE(TablePacker::WriteWorkbook(sheets, path, error)) << error;

    const XlsxWorkbook workbook = XlsxWorkbook::FromFile(path);
    ASSERT_TRUE(workbook.IsOpen()) << workbook.Error();
    const auto texts = ExcelReader::ConvertWorkbook(workbook, ExcelReader::Xl1, error);
    ASSERT_TRUE(texts) << error;
    const std::map<std::string, std::string> expected = TablePacker::SheetTexts(sheets);
    // ConvertWorkbook returns key and text pairs in a sequence. Copying them into a map sorts them
    // by key, so this comparison says nothing about sheet order and the next line has to check it.
    EXPECT_EQ((std::map<std::string, std::string>(texts->begin(), texts->end())), expected);
    EXPECT_EQ((*texts)[0].first, "XL1_036.Unlock") << "sheets keep their order";
}

// The language text is cut at each "End", and each row's index starts with that word, as in End1.
// A text that contains it, such as WeekEnd, would therefore start a false row and must be refused.
// A row also needs an index with a number, four texts that are not empty, and an index no other
// row has used. The closing End may stand with or without a line break after it.
TEST_F(TablePackerTest, LanguageRowsEndAtEveryEnd) {
    const std::string header = "Index\tEnglish\tKorean\tChinese\tIndonesian\t\n";
    struct Case {
        std::string text;
        bool ok;
        std::string reason;
    };
    const Case cases[] = {
        {header + "End1\tYes\t예\t是\tYa\t\nEnd2\tTwo%&lines\t두%&줄\t兩%&行\tDua%&baris\t\nEnd\n", true, ""},
        {header + "End1\tYes\t예\t是\tYa\t\nEnd", true, ""},
        {header + "End1\tWeekEnd\t주말\t週末\tAkhir pekan\t\nEnd\n", false, "\"End\""},
        {header + "End1\tYes\t\t是\tYa\t\nEnd\n", false, "empty text"},
        {header + "End1\tYes\t예\t是\t\nEnd\n", false, "empty text"},
        {header + "End1\tYes\t예\nEnd\n", false, "four texts"},
        {header + "Endone\tYes\t예\t是\tYa\t\nEnd\n", false, "an index"},
        {header + "End1\tYes\t예\t是\tYa\t\nEnd1\tNo\t아니오\t否\tTidak\t\nEnd\n", false, "used twice"},
        {header, false, "no row"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(TablePacker::CheckLanguage(c.text, error), c.ok) << testing::PrintToString(c.text);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
}

// Pack reads the .tsv files and the language file from the content folder, and writes dt_crbin,
// tables.xlsx, language and settings.json to the output folder. The address passed to it is also
// what DecryptStore needs to open dt_crbin, so both calls must use the same one.
TEST_F(TablePackerTest, PackWritesTheFourResources) {
    const std::string content = File("content");
    std::filesystem::create_directories(content + "/sheets");
    std::ofstream(content + "/sheets/036.Unlock.tsv") << UnlockHeader << "\nUNL1\tskill\tSkills!\t1\t2\tpopup\tTrue\n";
    std::ofstream(content + "/sheets/003.Translate.tsv") << "Index\tEnglish\tKorean\tTraditionalChinese\tIndonesian\n"
                                                         << "1\tYes\t예\t是\tYa\n";
    // A file that does not end in .tsv must be passed over: it neither stops the pack nor appears
    // in the texts compared below.
    std::ofstream(content + "/sheets/notes.txt") << "not a sheet";
    std::ofstream(content + "/language")
        << "Index\tEnglish\tKorean\tChinese\tIndonesian\t\nEnd1\tYes\t예\t是\tYa\t\nEnd\n";
    const std::string settings = File("settings.json");
    std::ofstream(settings) << R"({"tables": {"xl1Url": "http://cdn.local/xl1.xlsx"}})";
    const std::string out = File("resources");
    std::string error;

    ASSERT_TRUE(TablePacker::Pack(content, settings, "http://cdn.local/xl1.xlsx", out, error)) << error;

    // Each line break of a .tsv file becomes a vertical tab, and each row gains a tab after its
    // last cell. The encrypted store and the workbook must both give exactly these texts.
    const std::map<std::string, std::string> texts = {
        {"XL1_003.Translate", "Index\tEnglish\tKorean\tTraditionalChinese\tIndonesian\t\v1\tYes\t예\t是\tYa\t\v"},
        {"XL1_036.Unlock",
         "idx\ttype\tdesEn\tchapter\tstage\tshowStyle\tnotice\t\vUNL1\tskill\tSkills!\t1\t2\tpopup\tTrue\t\v"}};
    // These bytes are compared again after each refused pack below, to show that the output did
    // not change.
    const std::optional<std::string> store = AtomicFile::ReadAll(out + "/dt_crbin");
    ASSERT_TRUE(store);
    EXPECT_EQ(ExcelReader::DecryptStore(std::span(reinterpret_cast<const std::uint8_t*>(store->data()), store->size()),
                                        "http://cdn.local/xl1.xlsx"),
              texts);
    const auto fromWorkbook = ExcelReader::ConvertWorkbook(XlsxWorkbook::FromFile(out + "/tables.xlsx"), "XL1", error);
    ASSERT_TRUE(fromWorkbook) << error;
    EXPECT_EQ((std::map<std::string, std::string>(fromWorkbook->begin(), fromWorkbook->end())), texts);
    EXPECT_EQ(AtomicFile::ReadAll(out + "/language"), AtomicFile::ReadAll(content + "/language"));
    EXPECT_EQ(AtomicFile::ReadAll(out + "/settings.json"), AtomicFile::ReadAll(settings));

    // The two earlier sheets are still valid, so this shows that one bad sheet is enough to refuse
    // the whole pack.
    std::ofstream(content + "/sheets/055.TipText.tsv") << "Index\tText\n1\tTip\n\n";
    EXPECT_FALSE(TablePacker::Pack(content, settings, "http://cdn.local/xl1.xlsx", out, error));
    EXPECT_NE(error.find("055.TipText: ends in blank lines"), std::string::npos) << error;
    EXPECT_EQ(AtomicFile::ReadAll(out + "/dt_crbin"), store) << "a failed pack leaves the last good resources";

    // Opening the stream again empties the file first, so the blank lines are gone and the second
    // header cell is now what gets the sheet refused.
    std::ofstream(content + "/sheets/055.TipText.tsv") << "Index\tTip\n1\tTip\n";
    EXPECT_FALSE(TablePacker::Pack(content, settings, "http://cdn.local/xl1.xlsx", out, error));
    EXPECT_NE(error.find("055.TipText.tsv line 1 cell 2"), std::string::npos) << error;
    EXPECT_EQ(AtomicFile::ReadAll(out + "/dt_crbin"), store) << "a refused sheet packs nothing";
}

// The packer refuses what the game's readers would misread: a header that is not the expected one, a cell past
// the header's last column, a file that is no sheet of the game. The message names the file, the line and the cell.
TEST_F(TablePackerTest, SheetsMustHaveTheHeaderTheGameExpects) {
    const std::string row = "UNL1\tskill\tSkills!\t1\t2\tpopup\tTrue";
    struct Case {
        std::string file, text, message;
    };
    const Case cases[] = {
        {"036.Unlock", UnlockHeader + "\n" + row + "\n", ""},
        {"036.Unlock", UnlockHeader + "\n" + row + "\t\t\n" + "UNL2\tskill1\n", ""},
        {"036.Unlock", "idx\ttype\tdesKo\tchapter\tstage\tshowStyle\tnotice\n" + row + "\n",
         "036.Unlock.tsv line 1 cell 3: the header \"desKo\" where the game expects \"desEn\""},
        {"036.Unlock", "idx\ttype\tdesEn\tchapter\tstage\tshowStyle\nUNL1\tskill\n",
         "036.Unlock.tsv line 1 cell 7: the header lacks the column \"notice\""},
        {"036.Unlock", "idx\ttype\tdesEn\tchapter\tstage\tshowStyle\n" + row + "\n",
         "036.Unlock.tsv line 1 cell 7: the header lacks the column \"notice\""},
        {"036.Unlock", "idx\ttype\t\tchapter\tstage\tshowStyle\tnotice\n" + row + "\n",
         "036.Unlock.tsv line 1 cell 3: the header lacks the column \"desEn\""},
        {"036.Unlock", UnlockHeader + "\tmemo\n" + row + "\n",
         "036.Unlock.tsv line 1 cell 8: the header \"memo\" is no column the game reads"},
        {"036.Unlock", UnlockHeader + "\n" + row + "\n" + row + "\tnote\n",
         "036.Unlock.tsv line 3 cell 8: a cell past the last column \"notice\" (the row has 8 cells, the header 7)"},
        {"036.Unlocks", UnlockHeader + "\n" + row + "\n", "036.Unlocks.tsv: not a sheet the game reads"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string folder = File("sheets");
        // Without this the sheet file of the case before would still be in the folder and be read
        // along with the new one.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        std::ofstream(folder + "/" + c.file + ".tsv") << c.text;
        std::string error;
        const auto sheets = TablePacker::ReadSheets(folder, error);
        // An empty message marks a case that must be accepted. ReadSheets then returns the sheets
        // and leaves the error empty.
        EXPECT_EQ(sheets.has_value(), c.message.empty());
        EXPECT_EQ(error, c.message);
    }
}

// The schema and the content folder must agree both ways. ReadSheets refuses a file that the
// schema does not know or whose header differs, and the equal counts at the end show that no sheet
// of the schema lacks its file. Adding or removing a sheet means changing the schema, the content
// folder and the number below together.
TEST(SheetSchema, HoldsTheGameSheetsAndEachContentFileMatchesIt) {
    EXPECT_EQ(SheetSchema::All().size(), 62u);
    for (const auto& [name, header] : SheetSchema::All()) {
        EXPECT_FALSE(header.empty()) << name;
        // A set drops repeated names, so it is smaller than the header as soon as one name occurs
        // twice.
        EXPECT_EQ(std::set<std::string>(header.begin(), header.end()).size(), header.size())
            << name << ": a header name twice would hide its second column";
    }
    // Header returns a pointer to the entry in the shared table, not to a copy, and null for a
    // name it does not have.
    EXPECT_EQ(SheetSchema::Header("036.Unlock"), &SheetSchema::All().at("036.Unlock"));
    EXPECT_EQ(SheetSchema::Header("XL1_036.Unlock"), nullptr) << "names are file names, not sheet keys";
    std::string error;
    // The macro has to be a string literal, since the compiler joins it with the literal beside
    // it.
    const auto sheets = TablePacker::ReadSheets(GAME_CONTENT_DIR "/sheets", error);
    ASSERT_TRUE(sheets) << error;
    EXPECT_EQ(sheets->size(), SheetSchema::All().size()) << "every sheet of the game has its file";
}
}  // namespace
