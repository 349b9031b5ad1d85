/*
 * Runs the workbook converter on its worker thread against real files and checks the sheet store
 * from the main thread, both during a run and after it. GameSizedWorkbook supplies enough rows for
 * the two threads to overlap, and ExpectedText gives the stored form of one such sheet. Tests that
 * look into a running conversion call MakeTSV and poll its flags, while the others use
 * ConvertAndWait of the fixture. The store and the progress are static state shared with the
 * worker, so completeList is read under dataLock until WaitForConversions has returned.
 */
#include <gtest/gtest.h>

#include <thread>

#include "data/ExcelReader.h"
#include "data/SheetProgress.h"
#include "tests/data/sheets/SheetStoreFixture.h"
#include "tests/engine/xlsx/TestWorkbook.h"
#include "tests/engine/xlsx/ZipBytes.h"

namespace {
using MakeTSVTest = SheetStoreFixture;

constexpr int SheetCount = 62;
const std::string TranslateKey = "XL1_003.Translate";

// Position 0 gives 100.Sheet, position 1 gives 003.Translate and position 61 gives 161.Sheet. No
// two positions share a name, so every sheet gets a key of its own and the last one is
// XL1_161.Sheet.
std::string SheetName(int position) {
    if (position == 1) return "003.Translate";
    std::string number = std::to_string(100 + position);
    return number + ".Sheet";
}

// 62 sheets of some hundred rows each, so the worker is still busy while the main thread reads; the translation
// sheet comes second, as in the game's workbook.
std::vector<FixtureSheet> GameSizedWorkbook(int rowsPerSheet) {
    std::vector<FixtureSheet> sheets;
    for (int s = 0; s < SheetCount; ++s) {
        FixtureSheet sheet{SheetName(s), {{"Index", "English", "Korean"}}};
        // The index is written as a number cell, so the tests also show that 1.0 is stored as 1,
        // without decimals.
        for (int r = 1; r <= rowsPerSheet; ++r) sheet.rows.push_back({double(r), "Text of row", "행의 글"});
        sheets.push_back(std::move(sheet));
    }
    return sheets;
}

// Every cell ends with a TAB and every row with a vertical tab, the last ones included. One row
// therefore gives the header followed by "1\tText of row\t행의 글\t\v".
std::string ExpectedText(int rowsPerSheet) {
    std::string text = "Index\tEnglish\tKorean\t\v";
    for (int r = 1; r <= rowsPerSheet; ++r) text += std::to_string(r) + "\tText of row\t행의 글\t\v";
    return text;
}

// The loading scene's translation step asks every frame whether the translation sheet is complete and then reads
// it, while the converter goes on with the other sheets.
TEST_F(MakeTSVTest, MainThreadReadsTheTranslationSheetWhileTheRestIsConverted) {
    const int rows = 300;
    const std::string path = File("XL1");
    WriteWorkbook(path, GameSizedWorkbook(rows));

    ExcelReader::MakeTSV(path, ExcelReader::Xl1, true);
    std::optional<std::string> translation;
    std::size_t completeWhenRead = 0;
    // Either flag ends the wait. Without the second one a failed conversion would keep this loop
    // spinning.
    while (!ExcelReader::isInitializeData && !ExcelReader::isConvertFailed) {
        if (!translation && ExcelReader::IsComplete(TranslateKey)) {
            translation = ExcelReader::GetText(TranslateKey);
            // The worker may be appending to the list at this moment, so its size is taken under
            // the lock.
            std::lock_guard lock(ExcelReader::dataLock);
            completeWhenRead = ExcelReader::completeList.size();
        }
        std::this_thread::yield();
    }
    ExcelReader::WaitForConversions();

    // On a loaded machine the worker may finish before this thread looks; the sheet is then read afterwards.
    if (!translation) {
        translation = ExcelReader::GetText(TranslateKey);
        completeWhenRead = ExcelReader::completeList.size();
    }
    ASSERT_TRUE(translation.has_value());
    EXPECT_EQ(*translation, ExpectedText(rows)) << "a sheet is whole once it is listed complete";
    // The translation sheet is second in the workbook, so once it is listed, the list holds at
    // least XL1_100.Sheet and XL1_003.Translate.
    EXPECT_GE(completeWhenRead, 2u);
    EXPECT_EQ(ExcelReader::completeList.size(), std::size_t(SheetCount));
    EXPECT_EQ(ExcelReader::tsvData.size(), std::size_t(SheetCount));
    // The index operator adds an empty text for a key that is not there, so the size of the map
    // has to be checked before this line.
    EXPECT_EQ(ExcelReader::tsvData["XL1_161.Sheet"], ExpectedText(rows));
}

TEST_F(MakeTSVTest, SixtyTwoSheetsDriveTheProgressFromZeroToSixtyOne) {
    const std::string path = File("XL1");
    WriteWorkbook(path, GameSizedWorkbook(40));
    // Both start values are ones the run has to overwrite: max ends at 61, and a 5 left in now
    // would show up as a step backwards in the samples.
    SheetProgress::max = 1;
    SheetProgress::now = 5;

    ExcelReader::MakeTSV(path, ExcelReader::Xl1, true);
    std::vector<int> seen;
    while (!ExcelReader::isInitializeData && !ExcelReader::isConvertFailed) {
        // Read in the reverse of the worker's writes: max after now = 0, and now = i after sheet i is added.
        const int max = SheetProgress::max;
        const int now = SheetProgress::now;
        std::size_t complete = 0;
        {
            // The list is read after now. In the other order the worker could add a sheet and
            // advance now in between, and the comparison below would fail without cause.
            std::lock_guard lock(ExcelReader::dataLock);
            complete = ExcelReader::completeList.size();
        }
        // Samples count only once the worker has set max to 61. Until then now may still hold the
        // 5 from above.
        if (max == SheetCount - 1) {
            // When now is 7, sheets 0 to 7 have been added and the list holds at least 8 keys. The
            // lower bound of 1 covers the start, where now is 0 and the list may still be empty.
            EXPECT_LE(std::size_t(now) + 1, std::max<std::size_t>(complete, 1));
            if (seen.empty() || seen.back() != now) seen.push_back(now);
        }
        std::this_thread::yield();
    }
    ExcelReader::WaitForConversions();

    EXPECT_EQ(SheetProgress::max, SheetCount - 1);
    EXPECT_EQ(SheetProgress::now, SheetCount - 1);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end())) << "now only moves forward";
    for (int now : seen) {
        EXPECT_GE(now, 0);
        EXPECT_LE(now, SheetCount - 1);
    }
}

TEST_F(MakeTSVTest, WithoutServiceTheProgressIsLeftAlone) {
    const std::string path = File("XL1");
    WriteWorkbook(path, {{"036.Unlock", {{"idx"}}}, {"037.MateDescription", {{"idx"}}}});
    SheetProgress::max = 1;
    SheetProgress::now = 0;
    ConvertAndWait(path, false);
    EXPECT_EQ(SheetProgress::max, 1);
    EXPECT_EQ(SheetProgress::now, 0);
    EXPECT_TRUE(ExcelReader::isInitializeData);
}

TEST_F(MakeTSVTest, TextAlreadyStoredIsExtended) {
    ExcelReader::SetData({{"XL1_036.Unlock", "old\t\v"}});
    const std::string path = File("XL1");
    WriteWorkbook(path, {{"036.Unlock", {{"idx"}, {"UNL1"}}}});

    ConvertAndWait(path);

    EXPECT_EQ(ExcelReader::tsvData["XL1_036.Unlock"], "old\t\vidx\t\vUNL1\t\v");
    // SetData lists the key once and the conversion lists it again, so the list may hold
    // duplicates.
    EXPECT_EQ(ExcelReader::completeList, (std::vector<std::string>{"XL1_036.Unlock", "XL1_036.Unlock"}));
}

// Whatever goes wrong, the store gets no part of the workbook, the flag says so and the caller's action runs once.
TEST_F(MakeTSVTest, AWorkbookThatCannotBeConvertedAddsNothing) {
    struct Case {
        std::string name;
        std::function<void(const std::string& path)> write;
        std::string reason;
    };
    const Case cases[] = {
        {"error page", [](const std::string& path) { WriteBytes(path, "<html>502 Bad Gateway</html>"); }, "archive"},
        {"missing file", [](const std::string&) {}, "the file XL1 cannot be read"},
        {"no sheets",
         [](const std::string& path) {
             ZipEntries parts = TestWorkbookParts({});
             WriteBytes(path, ZipBytes(parts));
         },
         "no sheets"},
        {"TAB in a late sheet",
         [](const std::string& path) {
             // The first sheet of this workbook has nothing wrong with it, so the empty store
             // checked below shows that sheets ahead of the bad one are not kept either.
             WriteWorkbook(path,
                           {{"001.Tutorial", {{"Index"}, {1.0}}}, {"055.TipText", {{"Index", "Text"}, {1.0, "a\tb"}}}});
         },
         "cell B2 holds a TAB"},
        {"vertical tab",
         [](const std::string& path) {
             WriteWorkbook(path, {{"055.TipText", {{"Index", "Te\vxt"}}}});
         },
         "cell B1 holds a vertical tab"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once for the whole test, not once per case, so the store and the messages of
        // the previous case are cleared here.
        ExcelReader::ResetForTests();
        logs.clear();
        const std::string path = File("XL1");
        c.write(path);
        int failedRuns = 0;

        // The counter is captured by reference, which holds because ConvertAndWait drains the
        // queue of the main thread before it returns.
        ConvertAndWait(path, true, [&failedRuns] { ++failedRuns; });

        EXPECT_EQ(failedRuns, 1);
        EXPECT_TRUE(ExcelReader::isConvertFailed);
        EXPECT_FALSE(ExcelReader::isInitializeData);
        EXPECT_TRUE(ExcelReader::tsvData.empty());
        EXPECT_TRUE(ExcelReader::completeList.empty());
        // The workbook file is gone after a failure as well. For the missing file this holds from
        // the start.
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_TRUE(Logged("workbook XL1 was not converted")) << testing::PrintToString(logs);
        EXPECT_TRUE(Logged(c.reason)) << testing::PrintToString(logs);
        EXPECT_FALSE(Logged(folder.filename().string())) << "the data folder is the save key";
    }
}
}  // namespace
