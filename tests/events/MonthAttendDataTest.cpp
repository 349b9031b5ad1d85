/*
 * Tests the monthly attendance board, from sheet text to the days in dic and on to the player's
 * saved list. Most tests call Read directly. The failure test instead puts text in the sheet store
 * and calls SetData, which reports a bad sheet to the failure handler and runs its callback only
 * on success. The board, the sheet store, the handler and the save are all shared state, so
 * TearDown clears each of them.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/Data.h"
#include "data/ExcelReader.h"
#include "data/tables/SheetTable.h"
#include "data/tables/TableStep.h"
#include "events/MonthAttendData.h"

namespace {
using T = MonthAttendData::TYPE;

class MonthAttendDataTest : public testing::Test {
protected:
    void TearDown() override {
        MonthAttendData::ResetForTests();
        ExcelReader::ResetForTests();
        TableStep::SetFailureHandler({});
        Data::Reset();
    }
    // The sheet store holds text as the month sheet.
    static void ExcelReaderText(const std::string& text) { ExcelReader::SetData({{MonthAttendData::Sheet, text}}); }
    static void Read(const std::string& text) {
        MonthAttendData::Read(SheetTable::FromText(MonthAttendData::Sheet, text));
    }
};

TEST_F(MonthAttendDataTest, ReadsMarkedRowsByHeaderAndTheFirstRowOfADayWins) {
    // The columns after the first in another order than the game's sheet; a row without "MATD" is skipped though
    // it is valid.
    Read(
        "idx\tcount\ttype\tday\t\v"
        "MATD_1\t2\t감옥티켓\t1\t\v"
        "MATD_1b\t9\t보스티켓\t1\t\v"
        "XX_2\t5\t삽\t2\t\v"
        "MATD_2\t5\t삽\t2\t\v"
        "MATD_3\t1\t\t3\t\v");
    // Five rows make three days. MATD_1b comes too late for day 1, and XX_2 lacks the mark, so day
    // 2 is still free for MATD_2.
    ASSERT_EQ(MonthAttendData::dic.size(), 3u);
    EXPECT_EQ(MonthAttendData::dic[1].idx, "MATD_1");
    EXPECT_EQ(MonthAttendData::dic[1].type, T::JailTicket);
    EXPECT_EQ(MonthAttendData::dic[1].count, 2);
    EXPECT_EQ(MonthAttendData::dic[2].idx, "MATD_2");
    EXPECT_EQ(MonthAttendData::dic[2].type, T::DigCount);
    EXPECT_EQ(MonthAttendData::dic[3].type, T::MineTicket) << "an empty type cell";
}

TEST_F(MonthAttendDataTest, SheetWordsMapToTheirKindsAndAnyOtherWordToMineTickets) {
    // Words must match exactly, including case: S랜덤 is Srand, but s랜덤 falls through to mine
    // tickets. The English MineTicket gets the right kind only because that is the default.
    const std::pair<const char*, T> words[] = {
        {"광산티켓", T::MineTicket},
        {"감옥티켓", T::JailTicket},
        {"보스티켓", T::BossTicket},
        {"미스터리티켓", T::MysteryTicket},
        {"삽", T::DigCount},
        {"집중력티켓", T::ConcenTicket},
        {"동료티켓", T::RecruitTicket},
        {"스킬연습티켓", T::DrawTicket},
        {"스킬소환권", T::SkillSummon},
        {"댕댕이소환권", T::PuppySummon},
        {"S댕댕이랜덤", T::SPuppyRand},
        {"S장비랜덤", T::SEquipRand},
        {"S스킬랜덤", T::SSkillRand},
        {"S랜덤", T::Srand},
        {"s랜덤", T::MineTicket},
        {"MineTicket", T::MineTicket},
        {"", T::MineTicket},
    };
    for (const auto& [word, type] : words) EXPECT_EQ(MonthAttendData::GetType(word), type) << word;
}

TEST_F(MonthAttendDataTest, ABadSheetOffersARetryAndKeepsTheBoard) {
    // A board of one day is the marker; its size shows below whether a bad sheet changed anything.
    Read("idx\tday\ttype\tcount\t\vMATD_1\t1\t삽\t3\t\v");
    struct Case {
        const char* why;
        std::string text;
    };
    // Days have to start at 1 and run without a gap, so a sheet with days 1 and 3 is refused
    // whole.
    const Case cases[] = {
        {"no day column", "idx\ttype\tcount\t\vMATD_1\t삽\t3\t\v"},
        {"a count that is no number", "idx\tday\ttype\tcount\t\vMATD_1\t1\t삽\tthree\t\v"},
        {"a day before the first", "idx\tday\ttype\tcount\t\vMATD_0\t0\t삽\t3\t\v"},
        {"a gap in the days", "idx\tday\ttype\tcount\t\vMATD_1\t1\t삽\t3\t\vMATD_3\t3\t삽\t3\t\v"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ExcelReaderText(c.text);
        int retries = 0;
        // The error must name the sheet. The retry is counted but not called, as the store still
        // holds the same bad text.
        TableStep::SetFailureHandler([&](const std::string& error, TableStep::Action retry) {
            EXPECT_NE(error.find("XL1_043.MonthAttend"), std::string::npos) << error;
            if (retry) ++retries;
        });
        bool done = false;
        MonthAttendData::SetData([&] { done = true; });
        // The callback must stay silent on failure, since whatever waits for it would take the
        // board as loaded.
        EXPECT_FALSE(done);
        EXPECT_EQ(retries, 1);
        ASSERT_EQ(MonthAttendData::dic.size(), 1u) << "the board read before stays";
    }
}

TEST_F(MonthAttendDataTest, TheSaveGetsOneEntryPerDayPaddedOrCleared) {
    Read(std::string("idx\tday\ttype\tcount\t\v") + "MATD_1\t1\t삽\t3\t\vMATD_2\t2\t삽\t3\t\vMATD_3\t3\t삽\t3\t\v");
    // A reference into the save, so it shows what the calls below do to it.
    auto& list = Data::pbData.newUserInfo.monthAttendList;
    // A list shorter than the three-day board keeps its 2 and gets zeros for days 2 and 3.
    list = {2};
    MonthAttendData::InitUserData();
    EXPECT_EQ(list, (std::vector<int32_t>{2, 0, 0}));
    list = {2, 2, 1, 0};
    MonthAttendData::InitUserData();
    EXPECT_EQ(list.size(), 4u) << "padding never shortens";
    // Clearing rebuilds the list at the board's length, so unlike padding it takes four entries
    // down to three.
    MonthAttendData::ResetUserData();
    EXPECT_EQ(list, (std::vector<int32_t>{0, 0, 0}));
}
}  // namespace
