/*
 * Feeds hand-made sheet text to UnlockData and checks the rows, lookups and callbacks that come
 * out. One test passes a SheetTable straight to Read, one calls the text-to-enum mappings alone,
 * and one goes through ParseData, which takes its text from ExcelReader::tsvData. UnlockData, that
 * store, the TableStep failure handler and Debug all hold static state shared by the tests, so the
 * fixture puts them back after each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ExcelReader.h"
#include "data/tables/SheetTable.h"
#include "data/tables/TableStep.h"
#include "engine/core/Debug.h"
#include "guide/UnlockData.h"

namespace {
using U = UnlockContentType;

// Sheet text as the store holds it: every cell ends with TAB, every row with VT.
std::string Sheet(const std::vector<std::vector<std::string>>& rows) {
    // The terminator follows the last cell and the last row too: {{"a", "b"}} becomes a, TAB, b,
    // TAB, VT.
    std::string text;
    for (const auto& row : rows) {
        for (const std::string& cell : row) text += cell + '\t';
        text += '\v';
    }
    return text;
}

class UnlockDataTest : public testing::Test {
protected:
    void SetUp() override { Debug::SetConsole(false); }
    void TearDown() override {
        UnlockData::ResetForTests();
        // The missing-sheet test relies on this entry being absent when it starts.
        ExcelReader::tsvData.erase(UnlockData::SheetName);
        // The handler set by the ParseData test refers to a vector local to its body, which is
        // gone by now, so it must not stay installed for a later table failure to call.
        TableStep::SetFailureHandler({});
        Debug::ResetForTests();
    }
};
}  // namespace

TEST_F(UnlockDataTest, ReadsColumnsByNameKeepsTheFirstRowOfATypeAndSortsByStageValue) {
    // Columns in another order, and "stage" twice: its first column counts.
    const std::string text = Sheet({
        {"notice", "stage", "type", "idx", "desEn", "chapter", "showStyle", "stage"},
        {"True", "5", "skill1", "1", "Skill slot\\nopen", "3", "popup", "9"},
        {"False", "10", "dungeon", "2", "Dungeons", "2", "tutorial", ""},
        {"True", "1", "skill1", "3", "a second skill1 row", "1", "popup", ""},
        {"true", "4", "Skill1", "4", "capital letter", "1", "popup", ""},
        {"True", "2", "skil1", "5", "misspelled", "1", "", ""},
        {"x"},
        {"True", "one", "pvp", "6", "not a stage", "5", "popup", ""},
    });
    // The backslash and n in the first row's desEn are two characters here; the row read from it
    // must hold a real line break.
    UnlockData::Read(SheetTable::FromText(UnlockData::SheetName, text));

    // An assertion that stops the test, because the loop below indexes the list up to the expected
    // size.
    ASSERT_EQ(UnlockData::list.size(), 3u);
    EXPECT_EQ(UnlockData::dic.size(), 3u);
    struct Expected {
        U type;
        std::string idx, desEn;
        int chapter, stage;
        UnlockShowStyle style;
        bool notice;
    };
    // By chapter * 100 + stage the rows stand at 104, 210 and 305. Sorting by stage alone (4, 5,
    // 10) would put Skill1 before Dungeon, and sheet order would put Skill1 first. Skill1 has
    // stage 5 from the first "stage" column, not 9 from the second.
    const Expected expected[] = {
        // A misspelled or capitalised key is None; only the first such row is kept, and "true" is no notice.
        {U::None, "4", "capital letter", 1, 4, UnlockShowStyle::Popup, false},
        {U::Dungeon, "2", "Dungeons", 2, 10, UnlockShowStyle::Tutorial, false},
        {U::Skill1, "1", "Skill slot\nopen", 3, 5, UnlockShowStyle::Popup, true},
    };
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const UnlockData& row = UnlockData::list[i];
        const Expected& e = expected[i];
        EXPECT_EQ(row.type, e.type);
        EXPECT_EQ(row.idx, e.idx);
        EXPECT_EQ(row.desEn, e.desEn);
        EXPECT_EQ(row.chapter, e.chapter);
        EXPECT_EQ(row.stage, e.stage);
        EXPECT_EQ(row.showStyle, e.style);
        EXPECT_EQ(row.notice, e.notice);
        // Stops on null, since the next check dereferences the result.
        ASSERT_NE(UnlockData::Find(e.type), nullptr);
        EXPECT_EQ(UnlockData::Find(e.type)->idx, e.idx) << "gating uses the same row";
    }
    EXPECT_EQ(UnlockData::Find(U::PVP), nullptr) << "a row without a numeric stage is left out";
}

// Each text goes through both mappings, so "tutorial" and "popup" must name a style without also
// naming a type. Case counts: "eventIcon" matches and "eventicon" does not.
TEST_F(UnlockDataTest, SheetTextsMapExactlyOrToNone) {
    const struct {
        const char* text;
        U type;
        UnlockShowStyle style;
    } cases[] = {
        {"dungeon_mys", U::Dungeon_Mystery, UnlockShowStyle::None},
        {"eventIcon", U::eventIcon, UnlockShowStyle::None},
        {"eventicon", U::None, UnlockShowStyle::None},
        {"X2Speed", U::X2Speed, UnlockShowStyle::None},
        {"playtime", U::PlayTimeReward, UnlockShowStyle::None},
        {"tutorial", U::None, UnlockShowStyle::Tutorial},
        {"popup", U::None, UnlockShowStyle::Popup},
        {"Popup", U::None, UnlockShowStyle::None},
        {"", U::None, UnlockShowStyle::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UnlockData::GetUnlockType(c.text), c.type) << c.text;
        EXPECT_EQ(UnlockData::GetUnlockShowStyle(c.text), c.style) << c.text;
    }
    // The name follows the enumerator, not the sheet key: the sheet writes "idlegift" for the type
    // whose name is "IdleGift".
    EXPECT_EQ(UnlockData::GetTypeName(U::IdleGift), "IdleGift");
    EXPECT_EQ(UnlockData::GetTypeName(U::AdBuff), "AdBuff");
    EXPECT_EQ(UnlockData::GetTypeName(U::None), "None");
}

TEST_F(UnlockDataTest, ParseGoesOnPastABadRowAndAMissingSheetOffersARetry) {
    std::vector<std::string> failures;
    TableStep::SetFailureHandler(
        [&failures](const std::string& error, TableStep::Action) { failures.push_back(error); });
    int successes = 0;
    const auto success = [&successes] { ++successes; };

    // With no sheet in the store the success callback must stay silent and the failure handler
    // must run once, with the sheet's name in its message.
    UnlockData::ParseData(success);
    EXPECT_EQ(successes, 0);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find(UnlockData::SheetName), std::string::npos) << failures[0];

    // The test makes the retry itself, by supplying the sheet and calling ParseData again. The
    // handler above ignores its Action argument.
    ExcelReader::tsvData[UnlockData::SheetName] =
        Sheet({{"idx", "type", "desEn", "chapter", "stage", "showStyle", "notice"},
               {"1", "idlegift", "Idle", "1", "4", "popup", "True"},
               {"2", "pvp", "PvP", "five", "1", "popup", "True"}});
    UnlockData::ParseData(success);
    EXPECT_EQ(successes, 1);
    // Still the one failure from the missing sheet: the row with chapter "five" is dropped without
    // reaching the handler, and success is reported all the same.
    EXPECT_EQ(failures.size(), 1u);
    ASSERT_EQ(UnlockData::list.size(), 1u);
    EXPECT_EQ(UnlockData::list[0].type, U::IdleGift);
}
