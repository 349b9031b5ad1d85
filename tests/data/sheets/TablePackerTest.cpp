#include <gtest/gtest.h>

#include <fstream>

#include "data/ExcelReader.h"
#include "engine/io/AtomicFile.h"
#include "engine/xlsx/XlsxWorkbook.h"
#include "tests/data/sheets/SheetStoreFixture.h"
#include "tools/TablePacker.h"

namespace {
using TablePackerTest = SheetStoreFixture;

// What the workbook gives back must be the text the built-in set holds: numbers only where they read back the same.
TEST_F(TablePackerTest, WorkbookCellsReadBackAsTheyWereWritten) {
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
    EXPECT_EQ((std::map<std::string, std::string>(texts->begin(), texts->end())), expected);
    EXPECT_EQ((*texts)[0].first, "XL1_036.Unlock") << "sheets keep their order";
}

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

TEST_F(TablePackerTest, PackWritesTheFourResources) {
    const std::string content = File("content");
    std::filesystem::create_directories(content + "/sheets");
    std::ofstream(content + "/sheets/036.Unlock.tsv") << "idx\tchapter\nUNL1\t1\n";
    std::ofstream(content + "/sheets/003.Translate.tsv") << "Index\tEnglish\n1\tYes\n";
    std::ofstream(content + "/sheets/notes.txt") << "not a sheet";
    std::ofstream(content + "/language")
        << "Index\tEnglish\tKorean\tChinese\tIndonesian\t\nEnd1\tYes\t예\t是\tYa\t\nEnd\n";
    const std::string settings = File("settings.json");
    std::ofstream(settings) << R"({"tables": {"xl1Url": "http://cdn.local/xl1.xlsx"}})";
    const std::string out = File("resources");
    std::string error;

    ASSERT_TRUE(TablePacker::Pack(content, settings, "http://cdn.local/xl1.xlsx", out, error)) << error;

    const std::map<std::string, std::string> texts = {{"XL1_003.Translate", "Index\tEnglish\t\v1\tYes\t\v"},
                                                      {"XL1_036.Unlock", "idx\tchapter\t\vUNL1\t1\t\v"}};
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

    std::ofstream(content + "/sheets/055.TipText.tsv") << "Index\tText\n1\tTip\n\n";
    EXPECT_FALSE(TablePacker::Pack(content, settings, "http://cdn.local/xl1.xlsx", out, error));
    EXPECT_NE(error.find("055.TipText: ends in blank lines"), std::string::npos) << error;
    EXPECT_EQ(AtomicFile::ReadAll(out + "/dt_crbin"), store) << "a failed pack leaves the last good resources";
}
}  // namespace
