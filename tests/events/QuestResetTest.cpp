/*
 * Checks what a day change and a week change do to daily quests, weekly quests and start missions
 * that are all fed by the same kills. The test sets the server clock and steps one frame; the
 * expectations read straight after that step, so the rollover has to happen within it. Progress
 * lives in the shared player data, and the counts carry over from one clock time to the next, so
 * the order of the steps matters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/DBManager.h"
#include "events/DailyQuestPanel.h"
#include "events/StartMissionPop.h"
#include "guide/UnlockPop.h"
#include "tests/backend/FunnelFixture.h"

namespace {
// The server clock stepped by hand over a day and a week boundary, with quest and mission tables in the store and
// both owners alive, as from game start.
class QuestReset : public FunnelFixture {
protected:
    void SetUp() override {
        FunnelFixture::SetUp();
        UnlockPop::ResetForTests();
        UnlockPop::UnlockForTests(UnlockContentType::NewbieMission);
        DBManager& store = GameObject::Create("DBManager").AddComponent<DBManager>();
        store.dailyQuestDataList = {{0, "Defeat monsters", 5, 0, 1000}, {1, "Play for 30 minutes", 30, 1, 20}};
        store.weeklyQuestDataList = {{0, "Defeat monsters", 50, 1, 100, true}, {1, "Play", 300, 1, 150, true}};
        // Both days ask for mission id 23, so one kill report could reach either row. Only whether
        // the day is open decides which of them counts.
        store.startMissionDic = {{1, {{0, {23, 10, 1, 0, 50}}}}, {2, {{0, {23, 10, 1, 0, 50}}}}};
        GameObject& owners = GameObject::Create("owners");
        quests = &owners.AddComponent<DailyQuestPanel>();
        missions = &owners.AddComponent<StartMissionPop>();
        Data::pbData.userDailyQuest.SetDefault({});
        Data::pbData.userWeeklyQuest.SetDefault({});
    }
    void TearDown() override {
        // The unlock state is static and would outlast this test.
        UnlockPop::ResetForTests();
        FunnelFixture::TearDown();
    }

    void At(const DateTime& time) {
        manager->servertime = time;
        Engine::Step(FrameSeconds);
    }
    // Kills as the stage loop reports them.
    void Kill(int count) {
        // The quest calls take a row index, where 0 is the monster quest in both tables; the
        // mission call takes the mission id.
        quests->DailyQuestUpdate(0, count);
        quests->WeeklyQuestUpdate(0, count);
        missions->AddMissionProgress(23, count);
    }
    int Mission(int date) { return User().userStartMissionData.GetMissionData(date, 0).missionProgress; }
    static NewUserInfo& User() { return Data::pbData.newUserInfo; }
    static UserDailyQuest& Daily() { return Data::pbData.userDailyQuest; }
    static UserWeeklyQuest& Weekly() { return Data::pbData.userWeeklyQuest; }

    DailyQuestPanel* quests = nullptr;
    StartMissionPop* missions = nullptr;
};
}  // namespace

TEST_F(QuestReset, TheDayStartsDailyQuestsOverAndOpensMissionDayTwoTheWeekStartsWeeklyOnesOver) {
    // A Wednesday afternoon.
    At(DateTime(2023, 5, 10, 14, 0, 0));
    Kill(6);
    Daily().dailyIsRewarded[0] = 1;
    // Six against a target of 5: daily progress is not capped at the target.
    EXPECT_EQ(Daily().dailyValueList, (std::vector<int32_t>{6, 0}));
    EXPECT_EQ(Mission(1), 6);
    EXPECT_EQ(Mission(2), 0) << "day 2 is not open on the first day";

    At(DateTime(2023, 5, 10, 23, 59, 59));
    Kill(1);
    // A claimed quest ignores the seventh kill, while the weekly quest and the mission still take
    // it.
    EXPECT_EQ(Daily().dailyValueList[0], 6) << "claimed until the reset";

    At(DateTime(2023, 5, 11, 0, 0, 1));
    EXPECT_EQ(Daily().dailyValueList, (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(Daily().dailyIsRewarded, (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(Weekly().weeklyValueList[0], 7) << "the week goes on";
    // currentDate counts from 0, so 1 means that mission days 1 and 2 are open.
    EXPECT_EQ(User().userStartMissionData.currentDate, 1);
    Kill(2);
    EXPECT_EQ(Daily().dailyValueList[0], 2);
    // 6 + 1 + 2 kills, still below the target of 10.
    EXPECT_EQ(Mission(1), 9);
    EXPECT_EQ(Mission(2), 2) << "the reset opened day 2";

    // Saturday's last second, then Sunday 00:00.
    At(DateTime(2023, 5, 13, 23, 59, 59));
    // The same nine kills, two of them made after the daily reset.
    EXPECT_EQ(Weekly().weeklyValueList[0], 9);
    At(DateTime(2023, 5, 14, 0, 0, 0));
    EXPECT_EQ(Weekly().weeklyValueList, (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(Weekly().weeklyIsRewarded, (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(Mission(2), 2) << "missions never reset";
}
