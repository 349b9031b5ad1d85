/*
 * Checks what a new day and a new month do to the two attendance records as the server clock
 * moves. SetUp loads a monthly board of five days, and At sets the clock and steps one frame, in
 * which the resets take effect. Tests change the player's data between such steps and read it
 * after them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/tables/SheetTable.h"
#include "events/MonthAttendData.h"
#include "tests/backend/FunnelFixture.h"

namespace {
// Both attendances on the landed daily and monthly resets, the server clock stepped by hand.
class AttendanceResets : public FunnelFixture {
protected:
    void SetUp() override {
        FunnelFixture::SetUp();
        // Tabs part the columns and a vertical tab ends each row. The number of rows, five, is the
        // length the monthly list is brought to below.
        std::string board = "idx\tday\ttype\tcount\t\v";
        for (int day = 1; day <= 5; ++day)
            board += "MATD_" + std::to_string(day) + "\t" + std::to_string(day) + "\t삽\t1\t\v";
        MonthAttendData::Read(SheetTable::FromText(MonthAttendData::Sheet, board));
    }
    void TearDown() override {
        // The loaded board outlives the fixture object, so it is dropped here to keep it from
        // later tests.
        MonthAttendData::ResetForTests();
        FunnelFixture::TearDown();
    }
    void At(const DateTime& time) {
        manager->servertime = time;
        Engine::Step(FrameSeconds);
    }
    NewUserInfo& player() { return Data::pbData.newUserInfo; }
    UserAttendanceData& attendance() { return Data::pbData.userEventAttendanceData; }
};

TEST_F(AttendanceResets, EachNewDayOpensOneAttendanceDayAndPadsTheMonthlyBoard) {
    // Settles the starting day first, so the values set next are changed only by the later days.
    At(DateTime(2026, 3, 10, 14, 0, 0));
    attendance().isTodayAttendance = true;
    attendance().isNotice = true;
    player().monthAttendToday = true;
    player().monthAttendList = {2, 2};
    // Eight days later, one a day: the eight days are all open after seven resets, and stay so.
    for (int day = 1; day <= 8; ++day) {
        SCOPED_TRACE(day);
        At(DateTime(2026, 3, 10 + day, 0, 0, 1));
        // The count goes from 2 after the first reset to 8 after the seventh, and the eighth
        // leaves it at 8.
        EXPECT_EQ(attendance().attendanceCount, std::min(1 + day, 8));
        std::vector<int32_t> open(8, 0);
        for (int d = 0; d < std::min(1 + day, 8); ++d) open[static_cast<std::size_t>(d)] = 1;
        EXPECT_EQ(attendance().attendanceActiveCheck, open);
        EXPECT_FALSE(attendance().isTodayAttendance);
        EXPECT_FALSE(attendance().isNotice);
        EXPECT_FALSE(player().monthAttendToday);
        EXPECT_EQ(player().monthAttendList, (std::vector<int32_t>{2, 2, 0, 0, 0})) << "padded, stamps kept";
    }
}

TEST_F(AttendanceResets, TheFirstOfTheMonthClearsTheBoardToOneZeroADay) {
    At(DateTime(2026, 3, 30, 14, 0, 0));
    // Seven entries are more than the board's five days, so the 1st must shorten the list as well
    // as clear it.
    player().monthAttendList = {2, 2, 2, 1, 0, 0, 0};
    player().monthAttendCount = 5;
    // This is a new day but still March, so the count has to survive; one second later it restarts
    // at 1, not 0.
    At(DateTime(2026, 3, 31, 23, 59, 59));
    EXPECT_EQ(player().monthAttendCount, 5) << "not before the 1st";
    At(DateTime(2026, 4, 1, 0, 0, 0));
    EXPECT_EQ(player().monthAttendList, (std::vector<int32_t>(5, 0)));
    EXPECT_EQ(player().monthAttendCount, 1);
}
}  // namespace
