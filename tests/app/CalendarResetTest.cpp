/*
 * Checks what the server manager's clock does to the live player record as days, weeks, months and
 * minutes turn over. The tests write manager->servertime by hand, step the engine and read
 * Data::pbData back. Three tick values steer the resets: init_Time holds midnight of the current
 * day, while packageWeekTime and packageMonthTime hold the next boundary ahead. The first frame
 * with a known clock sets them, so values under test are written after StartAt, and a later jump
 * of the clock then brings the resets on. The remaining tests follow the clock's calls into
 * quests, alarms, funnel and drones.
 */
#include <vector>

#include "engine/core/Time.h"
#include "events/DailyQuestPanel.h"
#include "minigames/DronePanel.h"
#include "shop/PassPopup.h"
#include "tests/backend/FunnelFixture.h"
#include "ui/MainCanvasRef.h"
#include "ui/UIManager.h"

namespace {
// The calendar on the live record, driven frame by frame with the clock set by hand.
class CalendarReset : public FunnelFixture {
protected:
    void TearDown() override {
        // The hook is static and ClockCallsReachTheirOwners stores a lambda in it that refers to a
        // local counter. Clearing it before the base tears down keeps later calls from reaching a
        // variable that no longer exists.
        PassPopup::CheckAlarmAction = nullptr;
        FunnelFixture::TearDown();
    }

    NewUserInfo& player() { return Data::pbData.newUserInfo; }

    // Sets the clock and runs one frame, which on a fresh record fills in the three boundaries.
    // Called again on a record that has them, it would trigger the resets that are due.
    void StartAt(const DateTime& time) {
        manager->servertime = time;
        Engine::Step(FrameSeconds);
    }
};

// Midnight at the start of the given day, in the tick unit the record stores its times in.
int64_t Ticks(int year, int month, int day) {
    return DateTime(year, month, day).Ticks();
}
}  // namespace

TEST_F(CalendarReset, FirstFrameSetsTheBoundariesWithoutADailyReset) {
    struct Case {
        DateTime now;
        int64_t day, week, month;
    };
    // 31 December 2023 is itself a Sunday, so its week ends seven days on, on 7 January, later
    // than its month boundary. The case shows that the two are worked out separately and that both
    // cross the year.
    const Case cases[] = {
        // A Wednesday: the coming Sunday and the first of next month.
        {DateTime(2023, 5, 10, 14, 0, 0), Ticks(2023, 5, 10), Ticks(2023, 5, 14), Ticks(2023, 6, 1)},
        // A Sunday: a full week ahead.
        {DateTime(2023, 5, 14, 9, 0, 0), Ticks(2023, 5, 14), Ticks(2023, 5, 21), Ticks(2023, 6, 1)},
        // The last day of a year.
        {DateTime(2023, 12, 31, 23, 59, 0), Ticks(2023, 12, 31), Ticks(2024, 1, 7), Ticks(2024, 1, 1)},
    };
    for (const Case& c : cases) {
        // A fresh record for each case: with the boundaries of the case before still in place, the
        // new time would run resets instead of the first set-up.
        Data::Reset();
        const int64_t loginDay = player().loginDay;
        StartAt(c.now);
        EXPECT_EQ(player().init_Time, c.day) << c.now.ToInvariantString();
        EXPECT_EQ(player().packageWeekTime, c.week) << c.now.ToInvariantString();
        EXPECT_EQ(player().packageMonthTime, c.month) << c.now.ToInvariantString();
        EXPECT_EQ(player().loginDay, loginDay) << "no daily reset on the first day";
    }
}

// Zero ticks stand for a clock not yet known. The frame must neither advance it nor store a day,
// or the first real time would look like a change of day.
TEST_F(CalendarReset, NothingRunsBeforeTheClockIsKnown) {
    Engine::Step(FrameSeconds);
    EXPECT_EQ(player().init_Time, 0);
    EXPECT_EQ(manager->servertime.Ticks(), 0);
}

TEST_F(CalendarReset, DailyResetRestoresTheDailyValues) {
    StartAt(DateTime(2023, 5, 10, 14, 0, 0));
    NewUserInfo& p = player();
    // With a cap of 2, the counts 0 and 1 each gain 2 and become 2 and 3. The counts 2 and 5 are
    // not below the cap and stay, so a larger stock is not cut down.
    p.dungeonTicketList = {0, 1, 2, 5};
    p.adDungeonCountList = {0, 0, 1, 0};
    p.freeMeatCount = 0;
    p.playtimeRewardList = {1, 1, 1, 1, 1, 1};
    // Sixty entries, all marked as bought, so that each index checked below exists and a cleared
    // one stands out from its neighbours.
    p.packagePurchaseList = std::vector<int32_t>(60, 1);
    p.sportsTicket = 0;
    p.alchemyShortenCount = 3;
    p.boneShopProductIndexList[0] = 7;
    p.friendshipShopProductList[0].productIndex = 4;
    p.minigameAdCount = {0, 1, 0};
    p.friendPointExchangeCount = 2;
    p.friendPointSendList["someone"] = true;
    p.autoDig = 1;
    // Midnight of the 12th is still ahead when the clock reads the 11th, so the reset has to leave
    // autoDig alone. The enchant buff below is set up the same way, with its end in June.
    p.autodigTime = Ticks(2023, 5, 12);
    p.buffUpgrade = 2;
    p.buffEnchantTime = Ticks(2023, 6, 1);
    p.isGetObtReward = true;
    p.obtRewardCount = 0;
    // Three days attended: the reset raises the count to 4 and marks entry 3, the index equal to
    // the old count.
    Data::pbData.userEventAttendanceData.attendanceCount = 3;
    Data::pbData.userEventAttendanceData.isTodayAttendance = true;
    Data::pbData.userDailyQuest.dailyValueList = {4, 5};
    Data::pbData.userDailyQuest.dailyIsRewarded = {1, 0};
    const int64_t loginDay = p.loginDay;
    const int32_t missionDay = p.userStartMissionData.currentDate;

    // The next day's first frame.
    manager->servertime = DateTime(2023, 5, 11, 0, 0, 1);
    Engine::Step(FrameSeconds);

    EXPECT_EQ(p.init_Time, Ticks(2023, 5, 11));
    // The cap is added below it: one left becomes three.
    EXPECT_EQ(p.dungeonTicketList, (std::vector<int32_t>{2, 3, 2, 5}));
    // Unlike the tickets above, these counts are set rather than added to: the entry that stood at
    // 1 also ends at 2.
    EXPECT_EQ(p.adDungeonCountList, (std::vector<int32_t>{2, 2, 2, 2}));
    EXPECT_EQ(p.freeMeatCount, 1);
    EXPECT_EQ(p.playtimeRewardList, (std::vector<int32_t>(6, 0)));
    // Samples from the entries a day clears, followed by neighbours that must outlast it. Index 42
    // is one of those kept here and is cleared in the catch-up test, where a week and a month turn
    // over.
    for (int daily : {30, 35, 41, 58}) EXPECT_EQ(p.packagePurchaseList[daily], 0) << daily;
    for (int other : {29, 42, 57}) EXPECT_EQ(p.packagePurchaseList[other], 1) << other;
    EXPECT_EQ(p.sportsTicket, 3);
    EXPECT_EQ(p.alchemyShortenCount, 24);
    EXPECT_EQ(p.boneShopProductIndexList[0], -1);
    EXPECT_EQ(p.friendshipShopProductList[0].productIndex, -1);
    EXPECT_EQ(p.minigameAdCount, (std::vector<int32_t>{2, 2, 2}));
    EXPECT_EQ(p.friendPointExchangeCount, 30);
    EXPECT_TRUE(p.friendPointSendList.empty());
    EXPECT_EQ(p.autoDig, 1) << "the automatic dig has not run out";
    EXPECT_EQ(p.buffUpgrade, 2) << "the enchant buff has not run out";
    EXPECT_EQ(p.obtRewardCount, 1);
    EXPECT_FALSE(p.isGetObtReward);
    EXPECT_EQ(Data::pbData.userEventAttendanceData.attendanceCount, 4);
    EXPECT_EQ(Data::pbData.userEventAttendanceData.attendanceActiveCheck[3], 1);
    EXPECT_FALSE(Data::pbData.userEventAttendanceData.isTodayAttendance);
    EXPECT_EQ(Data::pbData.userDailyQuest.dailyValueList, (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(Data::pbData.userDailyQuest.dailyIsRewarded, (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(p.loginDay, loginDay + 1);
    EXPECT_EQ(p.userStartMissionData.currentDate, missionDay + 1);

    // Once a day only.
    Engine::Step(FrameSeconds);
    // The clock is still on 11 May and init_Time already holds that day, so a second frame must
    // not count another login.
    EXPECT_EQ(p.loginDay, loginDay + 1);
}

TEST_F(CalendarReset, MissedWeeksAndMonthsCatchUpOnePerFrame) {
    StartAt(DateTime(2023, 5, 10, 14, 0, 0));
    NewUserInfo& p = player();
    Data::pbData.userWeeklyQuest.weeklyValueList = {9};
    p.packagePurchaseList = std::vector<int32_t>(60, 1);
    p.monthAttendCount = 5;
    const int64_t loginDay = p.loginDay;

    // Back after three weeks and a half, in the next month.
    manager->servertime = DateTime(2023, 6, 4, 10, 0, 0);
    // The week boundary stood at 14 May and moves by 7 days a frame: 21 May, 28 May, 4 June, 11
    // June. The month boundary needs a single step, from 1 June to 1 July.
    Engine::Step(FrameSeconds);
    EXPECT_EQ(p.loginDay, loginDay + 1) << "one daily reset however many days were missed";
    EXPECT_EQ(p.packageWeekTime, Ticks(2023, 5, 21));
    EXPECT_EQ(p.packageMonthTime, Ticks(2023, 7, 1));
    // The month's reset starts the count at 1, not 0, which counts the day of the return itself.
    EXPECT_EQ(p.monthAttendCount, 1);
    EXPECT_EQ(p.packagePurchaseList[14], 0);
    EXPECT_EQ(Data::pbData.userWeeklyQuest.weeklyValueList, (std::vector<int32_t>{0}));
    EXPECT_EQ(p.packagePurchaseList[42], 0);

    Engine::Step(FrameSeconds);
    EXPECT_EQ(p.packageWeekTime, Ticks(2023, 5, 28));
    Engine::Step(FrameSeconds);
    EXPECT_EQ(p.packageWeekTime, Ticks(2023, 6, 4));
    Engine::Step(FrameSeconds);
    EXPECT_EQ(p.packageWeekTime, Ticks(2023, 6, 11)) << "today is a boundary: its reset runs";
    Engine::Step(FrameSeconds);
    EXPECT_EQ(p.packageWeekTime, Ticks(2023, 6, 11)) << "no more catching up";
    EXPECT_EQ(p.loginDay, loginDay + 1);
}

// A boundary is the first moment of its week (Sunday 00:00) or month (the 1st, 00:00): the reset runs then, and
// the time left to the next one never reads below zero.
TEST_F(CalendarReset, WeeklyAndMonthlyResetsRunAtTheirBoundary) {
    struct Case {
        const char* what;
        DateTime now;
        int64_t week, month;
    };
    // Set up on Wednesday 10 May 2023: the boundaries are Sunday 14 May and 1 June.
    const Case cases[] = {
        {"Saturday's last second", DateTime(2023, 5, 13, 23, 59, 59), Ticks(2023, 5, 14), Ticks(2023, 6, 1)},
        {"Sunday 00:00", DateTime(2023, 5, 14, 0, 0, 0), Ticks(2023, 5, 21), Ticks(2023, 6, 1)},
        {"Sunday evening", DateTime(2023, 5, 14, 20, 0, 0), Ticks(2023, 5, 21), Ticks(2023, 6, 1)},
        {"the month's last second", DateTime(2023, 5, 31, 23, 59, 59), Ticks(2023, 6, 4), Ticks(2023, 6, 1)},
        {"the 1st, 00:00", DateTime(2023, 6, 1, 0, 0, 0), Ticks(2023, 6, 4), Ticks(2023, 7, 1)},
        {"the 1st on a Sunday", DateTime(2023, 10, 1, 0, 0, 0), Ticks(2023, 10, 8), Ticks(2023, 11, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Data::Reset();
        StartAt(DateTime(2023, 5, 10, 14, 0, 0));
        Data::pbData.userWeeklyQuest.weeklyValueList = {9};
        player().monthAttendCount = 5;
        // The longest jump, to 1 October, takes 21 weekly steps from 14 May to 8 October, which 30
        // frames cover. Those frames add about half a second to the clock, so the cases that start
        // at 23:59:59 stay on their side of midnight.
        manager->servertime = c.now;
        // Missed weeks and months catch up one per frame.
        for (int frame = 0; frame < 30; ++frame) Engine::Step(FrameSeconds);
        EXPECT_EQ(player().packageWeekTime, c.week);
        EXPECT_EQ(player().packageMonthTime, c.month);
        EXPECT_GT(player().packageWeekTime, manager->servertime.Ticks()) << "the weekly countdown";
        EXPECT_GT(player().packageMonthTime, manager->servertime.Ticks()) << "the monthly countdown";
        // The set-up leaves the boundary at 14 May, so any other expected week means that the
        // reset ran and turned the 9 into 0. The month is judged the same way against 1 June: 1 if
        // it ran, 5 if not.
        const bool weekRan = c.week != Ticks(2023, 5, 14);
        EXPECT_EQ(Data::pbData.userWeeklyQuest.weeklyValueList, (std::vector<int32_t>{weekRan ? 0 : 9}));
        EXPECT_EQ(player().monthAttendCount, c.month != Ticks(2023, 6, 1) ? 1 : 5);
    }
}

// The attendance check counts a play minute for quest 1 of both lists once the game's UI is up, runs the pass
// alarm check and saves; the daily reset keeps the funnel's retention day; the minutely pass sends the drones
// on their inspection.
TEST_F(CalendarReset, ClockCallsReachTheirOwners) {
    GameObject& owners = GameObject::Create("owners");
    DailyQuestPanel& quests = owners.AddComponent<DailyQuestPanel>();
    owners.AddComponent<DronePanel>();
    int alarms = 0;
    PassPopup::CheckAlarmAction = [&alarms] { ++alarms; };
    StartFunnel();
    StartAt(DateTime(2023, 5, 10, 14, 0, 0));

    manager->CheckAttendance();
    EXPECT_EQ(quests.dailyUpdates, 0) << "no quest counting before the game's UI";
    // The alarm check does not wait for the UI: it has run once although no quest was counted.
    EXPECT_EQ(alarms, 1);
    GameObject::Create("UIManager").AddComponent<UIManager>();
    manager->CheckAttendance();
    EXPECT_EQ(quests.dailyUpdates, 1);
    EXPECT_EQ(quests.weeklyUpdates, 1);
    EXPECT_EQ(alarms, 2);

    // Two days on, so the daily reset runs in the next frame. The stored retention day must follow
    // to the 12th; Date() drops the time of day before the comparison.
    manager->servertime = DateTime(2023, 5, 12, 9, 0, 0);
    Engine::Step(FrameSeconds);
    EXPECT_EQ(Data::DateParse(PlayerPrefs::Instance().GetString(QuorFunnel::r_dayKey)).Date(), DateTime(2023, 5, 12));

    // A zeroed initTime makes the minutely pass due in the next frame. This first pass runs before
    // the test has made a main canvas, so it must get by without an overlay to show.
    manager->initTime = 0.0f;
    Engine::Step(FrameSeconds);
    // The drone overlay shows again at the minutely check once a main canvas holds it.
    MainCanvasRef& canvas = GameObject::Create("MainCanvas").AddComponent<MainCanvasRef>();
    GameObject& overlay = GameObject::Create("dronePanel");
    // Hidden by hand, so that finding it active afterwards can be put down to the pass.
    overlay.SetActive(false);
    canvas.dronePanel = &overlay;
    manager->initTime = 0.0f;
    Engine::Step(FrameSeconds);
    EXPECT_TRUE(overlay.activeSelf());
}

TEST_F(CalendarReset, ClockRunsOnUnscaledFrameTimeAndTheMinutelyPassEndsAdRemoval) {
    StartAt(DateTime(2023, 5, 10, 14, 0, 0));
    const DateTime start = manager->servertime;
    NewUserInfo& p = player();
    p.monthAdRemove = 1;
    p.monthAdTime = DateTime(2023, 5, 10, 14, 0, 30).Ticks();
    p.experienceAdRemove = 1;
    p.experienceAdTime = DateTime(2023, 5, 10, 18, 0, 0).Ticks();

    Time::SetTimeScale(0.0f);
    // At 60 frames a second this is 61 s, just over a minute, so the minutely pass comes round
    // after the first removal ended at 30 s. The second one ends four hours later and must survive
    // the same pass. The time scale of 0 shows that a paused game does not hold the clock.
    for (int frame = 0; frame < 60 * 61; ++frame) Engine::Step(FrameSeconds);
    EXPECT_NEAR((manager->servertime - start).TotalSeconds(), 61.0, 0.05);
    EXPECT_EQ(p.monthAdRemove, 0) << "its time has passed";
    EXPECT_EQ(p.experienceAdRemove, 1) << "its time is still ahead";
}

TEST(SetPackagePurchaseZero, GrowsTheListToEachIndex) {
    Data::Reset();
    std::vector<int32_t>& list = Data::pbData.newUserInfo.packagePurchaseList;
    list = {1, 1, 1};
    // Index 1 is inside the list and is simply cleared. Index 5 lies beyond its three entries, so
    // the list grows to six and the new entries 3, 4 and 5 are zero.
    ServerManager::SetPackagePurchaseZero({1, 5});
    EXPECT_EQ(list, (std::vector<int32_t>{1, 0, 1, 0, 0, 0}));
    Data::Reset();
}
