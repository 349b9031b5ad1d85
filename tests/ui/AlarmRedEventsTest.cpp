/*
 * Checks the alarms for quests, play time, missions, events, attendance, mail, private chat and
 * the ranking. A test fills the static tables in store, the user's save and, where needed, the
 * event schedule and unlocks, then runs Pass() and reads the alarm lists. Several events also need
 * best progress of at least 300, which is why their tests call BestProgress(3, 1) first. Pass()
 * can change the save as well, by padding lists, creating mission records or dropping mail, and
 * some tests check that too.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "tests/ui/AlarmRedFixture.h"

namespace {
using U = UnlockContentType;

// Adds builders for the inputs the event checks read. Scheduled events live in EventSettings::dic,
// while the opening event has its own window in the store, so clearing one does not close the
// other.
class AlarmRedEventsTest : public AlarmRedFixture {
protected:
    // A scheduled event that is on around now.
    void Schedule(const std::string& key) {
        EventSettings entry;
        entry.eventname = key;
        entry.starttime = Now.AddDays(-1);
        entry.endtime = Now.AddDays(1);
        entry.onoff = true;
        EventSettings::dic[key] = entry;
    }
    // Replaces the single "OpenEvent" entry, so a test can move the window between passes. Both
    // ends are stored as ticks.
    void OpenEventWindow(DateTime start, DateTime end) {
        store->eventTimeDataDic["OpenEvent"] = EventTimeData{"OpenEvent", start.Ticks(), end.Ticks()};
    }
    // Chapter and stage are weighed together as chapter * 100 + stage, so (3, 1) counts as 301 and
    // passes the event gate at 300.
    static void BestProgress(int32_t chapter, int32_t stage) {
        user().bestChapter = chapter;
        user().bestStage = stage;
    }
    static MailData Mail(bool isNew, std::string expiry) {
        MailData mail;
        mail.isNew = isNew;
        mail.expirationDate = std::move(expiry);
        return mail;
    }
    static std::string Text(DateTime value) { return Data::DateString(value); }
};
}  // namespace

TEST_F(AlarmRedEventsTest, TheFirstCompleteUnclaimedQuestOfEachKind) {
    RegisterPopup("dailyQuestPanel");
    store->dailyQuestDataList = {DailyQuestData{0, "Hunt", 10, 0, 0}, DailyQuestData{1, "Clear", 3, 0, 0}};
    store->weeklyQuestDataList = {WeeklyQuestData{0, "Hunt", 100, 0, 0, false}};
    struct Case {
        std::vector<int32_t> daily, dailyClaimed;
        std::vector<int32_t> weekly, weeklyClaimed;
        bool dailyRaised, weeklyRaised;
    };
    // Progress and claims are parallel lists indexed by quest. In the second row quest 0 has its
    // 10 but is claimed and quest 1 stands at 2 of 3, so daily stays dark while weekly reaches 100
    // of 100.
    const Case cases[] = {
        {{10, 3}, {1, 0}, {99}, {0}, true, false},  // one claimed, the other complete
        {{10, 2}, {1, 0}, {100}, {0}, false, true},
        {{10, 3}, {1, 1}, {100}, {1}, false, false},
    };
    for (const Case& c : cases) {
        save().userDailyQuest = {c.daily, c.dailyClaimed};
        save().userWeeklyQuest = {c.weekly, c.weeklyClaimed};
        Pass();
        EXPECT_EQ(Red(AlarmType::DailyQuest), c.dailyRaised);
        EXPECT_EQ(Red(AlarmType::WeeklyQuest), c.weeklyRaised);
    }
}

// The play-time panel registers itself.
TEST_F(AlarmRedEventsTest, PlayTimeRewardsOnBothScales) {
    using A = AlarmType;
    struct Case {
        float seconds;
        std::vector<int32_t> claimed;
        int playTimeEntries;
        std::vector<AlarmType> panel;
    };
    // Play_Time is added once per entry of the six-long claimed list for each reward that is
    // reached and unclaimed: at 7200 s two are open, giving 2 * 6 = 12. The panel members run on a
    // shorter scale, so at 5000 s PlayTime5 and PlayTime6 are already raised while Play_Time still
    // counts one reward.
    const Case cases[] = {
        {1799, {0, 0, 0, 0, 0, 0}, 6, {A::PlayTime1, A::PlayTime2}},  // reward 0 once per list entry
        {599, {0, 0, 0, 0, 0, 0}, 0, {}},
        {5000, {1, 1, 0, 1, 0, 0}, 6, {A::PlayTime3, A::PlayTime5, A::PlayTime6}},  // the panel holds at an hour
        {7200, {1, 1, 1, 1, 0, 0}, 12, {A::PlayTime5, A::PlayTime6}},
    };
    for (const Case& c : cases) {
        user().playTimeForContents = c.seconds;
        user().playtimeRewardList = c.claimed;
        Pass();
        EXPECT_EQ(Count(A::Play_Time), c.playTimeEntries) << c.seconds;
        std::vector<AlarmType> panel;
        // Keeps the order and the repeats of the list, so the comparison below also fails on a
        // doubled or misplaced panel member. The range test needs PlayTime1 to PlayTime6 to stay
        // consecutive in the enum.
        for (AlarmType member : AlarmRed::alarmRedList) {
            if (member >= A::PlayTime1 && member <= A::PlayTime6) panel.push_back(member);
        }
        EXPECT_EQ(panel, c.panel) << c.seconds;
    }
}

TEST_F(AlarmRedEventsTest, StartingMissionsByDay) {
    StartMissionInfo mission;
    mission.missionValue = 3;
    // Eight days, 0 to 7, with two missions each, all with the target 3.
    for (int32_t day = 0; day <= 7; ++day) store->startMissionDic[day] = {{0, mission}, {1, mission}};
    UserStartMissionData& missions = user().userStartMissionData;
    struct Case {
        int day, index, progress;
        bool rewarded;
        AlarmType member;
    };
    // Day 0 stands apart: it raises StartMissionComplete, while days 3 and 7 raise the member with
    // their own number.
    const Case cases[] = {
        {3, 1, 3, false, AlarmType::StartMission3},
        {0, 0, 3, false, AlarmType::StartMissionComplete},
        {7, 0, 3, false, AlarmType::StartMission7},
    };
    for (const Case& c : cases) {
        // Starting from no records leaves one mission with progress, so the list can hold only its
        // member. It also means that the records counted after the loop come from the last row
        // alone.
        missions.missionDataDic.clear();
        // GetMissionData returns a reference to the stored record and makes the record if it is
        // absent, so this assignment writes straight into the save.
        missions.GetMissionData(c.day, c.index) = {c.progress, c.rewarded};
        Pass();
        EXPECT_EQ(AlarmRed::alarmRedList, std::vector<AlarmType>{c.member});
        missions.GetMissionData(c.day, c.index).isRewarded = true;
        Pass();
        EXPECT_TRUE(AlarmRed::alarmRedList.empty()) << "claimed";
        missions.GetMissionData(c.day, c.index) = {c.progress - 1, false};
        Pass();
        EXPECT_TRUE(AlarmRed::alarmRedList.empty()) << "short of the target";
    }
    EXPECT_EQ(missions.missionDataDic.size(), 8u) << "the look-up made a record for every mission";
    // No row touches day 5, so its two records can only come from the check itself. The keys are
    // the day numbers as text.
    EXPECT_EQ(missions.missionDataDic["5"].size(), 2u);
}

TEST_F(AlarmRedEventsTest, TheOpeningEventAsksMoreCoinsEveryFiveRewards) {
    BestProgress(3, 1);
    OpenEventWindow(Now.AddDays(-1), Now.AddDays(1));
    struct Case {
        int32_t index, coins;
        bool raised;
    };
    // The price starts at 100 coins and rises by 100 for every five rewards taken: index 4 still
    // asks 100, index 7 asks 200 and index 10 asks 300, so 299 falls one short.
    const Case cases[] = {{7, 199, false}, {7, 200, true}, {4, 100, true}, {10, 299, false}, {0, 99, false}};
    for (const Case& c : cases) {
        save().openEventData = {c.coins, c.index};
        Pass();
        EXPECT_EQ(Red(AlarmType::OpenEvent), c.raised) << c.index << " " << c.coins;
    }
    // 1000 coins are far more than index 0 asks, so from here on only the window decides.
    save().openEventData = {1000, 0};
    OpenEventWindow(Now.AddSeconds(1), Now.AddDays(1));
    Pass();
    EXPECT_FALSE(Red(AlarmType::OpenEvent)) << "not started";
    OpenEventWindow(Now.AddDays(-1), Now);
    Pass();
    EXPECT_TRUE(Red(AlarmType::OpenEvent)) << "its last tick";
    store->eventTimeDataDic.clear();
    Pass();
    EXPECT_FALSE(Red(AlarmType::OpenEvent)) << "no window, no event";
}

TEST_F(AlarmRedEventsTest, ThePuzzleGaugeFullAndTodaysPieceNotTaken) {
    BestProgress(3, 1);
    Unlock({U::OperationEvent});
    Schedule("puzzle_daily");
    struct Case {
        int32_t gauge, dayState;
        std::vector<int32_t> rewards;
        bool raised;
    };
    // The alarm needs a gauge of 1000, a dayState of 0 and a puzzle with pieces left. Ten rewards
    // at 2 mean complete; {2, 2, 2} is padded to ten with entries that are still open, so it
    // raises.
    const Case cases[] = {
        {999, 0, {}, false},        {1000, 0, {}, true},
        {1000, 1, {}, false},       {1000, 0, std::vector<int32_t>(10, 2), false},  // the puzzle is complete
        {1000, 0, {2, 2, 2}, true},
    };
    for (const Case& c : cases) {
        user().pz_todayCount = c.gauge;
        user().pz_daystate = c.dayState;
        user().pz_rewardList = c.rewards;
        Pass();
        EXPECT_EQ(Red(AlarmType::PuzzleEvent), c.raised) << c.gauge << " " << c.rewards.size();
        EXPECT_EQ(user().pz_rewardList.size(), 10u) << "padded to ten rewards";
    }
    // The last row left a state that raises the alarm, so losing the schedule is the only thing
    // that can turn it off.
    EventSettings::dic.clear();
    Pass();
    EXPECT_FALSE(Red(AlarmType::PuzzleEvent)) << "not scheduled";
}

TEST_F(AlarmRedEventsTest, TheRouletteWithTurnsOrBoxes) {
    BestProgress(3, 1);
    Unlock({U::OperationEvent});
    Schedule("rullet_s_puppy");
    struct Case {
        int32_t free, turns, boxes;
        bool raised;
    };
    const Case cases[] = {{1, 0, 0, true}, {0, 2, 0, true}, {0, 0, 1, true}, {0, 0, 0, false}};
    for (const Case& c : cases) {
        user().rulletfreecount = c.free;
        user().rulletcount = c.turns;
        user().spuppybox = c.boxes;
        Pass();
        EXPECT_EQ(Red(AlarmType::RulletEvent), c.raised);
    }
}

TEST_F(AlarmRedEventsTest, MonthlyAttendanceTodayThenByAdvertisement) {
    BestProgress(3, 1);
    Unlock({U::MonthAttend});
    struct Case {
        int day;
        int32_t count;
        bool taken;
        int64_t adTime;
        bool red, blue;
    };
    // Red needs the day to have reached the count, 5 here, and today's reward to be untaken. Once
    // it is taken, blue follows if adTime is behind the server clock: 08:00 on the 5th is before
    // 09:00 and raises, midnight on the 6th is still ahead and does not.
    const Case cases[] = {
        {4, 5, false, 0, false, false},
        {5, 5, false, 0, true, false},
        {5, 5, true, DateTime(2024, 5, 5, 8, 0, 0).Ticks(), false, true},
        {5, 5, true, DateTime(2024, 5, 6).Ticks(), false, false},
    };
    for (const Case& c : cases) {
        server->servertime = DateTime(2024, 5, c.day, 9, 0, 0);
        // Moves the idle start along with the server clock, so no idle time has built up in any
        // row.
        user().idlestartTime = server->servertime.Ticks();
        user().monthAttendCount = c.count;
        user().monthAttendToday = c.taken;
        user().monthAttendAdTime = c.adTime;
        Pass();
        EXPECT_EQ(Red(AlarmType::MonthAttendToday), c.red) << c.day;
        EXPECT_EQ(Blue(BlueAlarmType::MonthAttendAD), c.blue) << c.day;
    }
}

TEST_F(AlarmRedEventsTest, AnOpenAttendanceDayNotClaimed) {
    BestProgress(3, 1);
    UserAttendanceData& attendance = save().userEventAttendanceData;
    // The first day is open and claimed, the second open and unclaimed, and the rest are not open,
    // so exactly one day is left to raise the alarm.
    attendance.attendanceActiveCheck = {1, 1, 0, 0, 0, 0, 0, 0};
    attendance.attendanceRewardCheck = {1, 0, 0, 0, 0, 0, 0, 0};
    Pass();
    EXPECT_EQ(Count(AlarmType::Attendance), 1);
    attendance.attendanceRewardCheck[1] = 1;
    Pass();
    EXPECT_FALSE(Red(AlarmType::Attendance));
}

TEST_F(AlarmRedEventsTest, BelowBestProgress300NoEventRaises) {
    Unlock({U::OperationEvent, U::MonthAttend});
    Schedule("puzzle_daily");
    Schedule("rullet_s_puppy");
    OpenEventWindow(Now.AddDays(-1), Now.AddDays(1));
    save().openEventData = {500, 0};
    user().pz_todayCount = 1000;
    // All five are checked in every row, so they must share one gate. Everything else they need is
    // in place before the loop, and only the progress changes.
    const std::vector<AlarmType> events = {AlarmType::OpenEvent, AlarmType::PuzzleEvent, AlarmType::RulletEvent,
                                           AlarmType::MonthAttendToday, AlarmType::Attendance};
    struct Case {
        int32_t chapter, stage;
        bool raised;
    };
    // 299 and 210 stay below the gate; 300 itself already opens it.
    const Case cases[] = {{2, 99, false}, {2, 10, false}, {3, 0, true}, {3, 1, true}};
    for (const Case& c : cases) {
        BestProgress(c.chapter, c.stage);
        Pass();
        for (AlarmType member : events) EXPECT_EQ(Red(member), c.raised) << c.chapter * 100 + c.stage;
    }
}

TEST_F(AlarmRedEventsTest, ExpiredMailGoesBeforeTheNewMailCheck) {
    struct Case {
        std::vector<MailData> mails;
        std::size_t kept;
        bool raised;
    };
    // The first row proves the order: its only mail is new but expired, so looking for new mail
    // before the removal would raise the alarm. In the third row the expired mail goes and the new
    // one stays to raise it.
    const Case cases[] = {
        {{Mail(true, Text(Now.AddDays(-1)))}, 0, false},
        {{Mail(false, ""), Mail(true, Text(Now.AddDays(1)))}, 2, true},
        {{Mail(true, ""), Mail(false, Text(Now.AddDays(-2)))}, 1, true},
        {{Mail(false, ""), Mail(false, Text(Now.AddDays(1)))}, 2, false},
    };
    for (const Case& c : cases) {
        // The pass removes mail from the save's own copy, so the table keeps its rows whole.
        user().mailDataList = c.mails;
        Pass();
        EXPECT_EQ(user().mailDataList.size(), c.kept);
        EXPECT_EQ(Count(AlarmType::NewMail), c.raised ? 1 : 0);
    }
}

TEST_F(AlarmRedEventsTest, APrivateChatNewerThanTheLastSeenMessage) {
    // Collects the chat lines logged during a pass. The handler captures this, so the object must
    // stay where it was built, and lines is declared before handler so that it exists by the time
    // a message can arrive. The destructor removes the handler even when a failed ASSERT leaves
    // the test early.
    struct ChatLog {
        std::vector<std::string> lines;
        int handler = Debug::AddHandler([this](const std::string& message, const std::string&, LogType type) {
            if (type == LogType::Log && message.rfind("채팅", 0) == 0) lines.push_back(message);
        });
        ~ChatLog() { Debug::RemoveHandler(handler); }
    } chatLog;
    std::vector<std::string>& logs = chatLog.lines;
    const int64_t earlier = DateTime(2024, 5, 1, 10, 0, 0).Ticks();
    const int64_t later = DateTime(2024, 5, 2, 10, 0, 0).Ticks();
    struct Case {
        std::map<std::string, int64_t> latest, seen;
        bool raised;
        std::size_t logLines;
    };
    // The two log lines appear only where a seen time exists and is older than the latest message.
    // A chat never opened raises the alarm without logging, and in the last row neither friend has
    // anything newer than what was seen.
    const Case cases[] = {
        {{{"friend", later}}, {}, true, 0},  // never opened
        {{{"friend", later}}, {{"friend", earlier}}, true, 2},
        {{{"friend", later}}, {{"friend", later}}, false, 0},
        {{{"a", earlier}, {"b", later}}, {{"a", later}, {"b", later}}, false, 0},
    };
    for (const Case& c : cases) {
        logs.clear();
        user().chatLatestTime = c.latest;
        user().chatLatestSeeTime = c.seen;
        Pass();
        EXPECT_EQ(Red(AlarmType::FriendChat), c.raised);
        ASSERT_EQ(logs.size(), c.logLines);
    }
    // Sets up the second row again to read the wording: the seen time is logged first, then the
    // latest one, both as month/day/year. The size is asserted before the lines are indexed.
    user().chatLatestTime = {{"friend", later}};
    user().chatLatestSeeTime = {{"friend", earlier}};
    logs.clear();
    Pass();
    ASSERT_EQ(logs.size(), 2u);
    EXPECT_EQ(logs[0], "채팅본시간 : 05/01/2024 10:00:00");
    EXPECT_EQ(logs[1], "채팅최신시간 : 05/02/2024 10:00:00");
}

// Walks one save through three states: locked, unlocked but not yet looked at, and looked at. Only
// the middle one raises the alarm, and setting rankCheck is enough to end it.
TEST_F(AlarmRedEventsTest, TheRankingUntilItIsLookedAt) {
    Pass();
    EXPECT_FALSE(Red(AlarmType::Rank));
    Unlock({U::Ranking});
    Pass();
    EXPECT_TRUE(Red(AlarmType::Rank));
    user().rankCheck = true;
    Pass();
    EXPECT_FALSE(Red(AlarmType::Rank));
}
