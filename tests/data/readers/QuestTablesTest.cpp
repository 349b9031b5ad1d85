/*
 * Checks the readers for quests, start missions, tips, tutorials, attendance and events. The tests
 * build sheets as text, run a reader from QuestTables and look at the list or map it fills in the
 * store; the tutorial reader also sorts quest indices into the static lists of
 * TutorialQuestManager. Some readers append and others replace, and a refused sheet must leave the
 * store as it was, so several tests seed the destination or keep a reference to it across a
 * failing call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "data/tables/QuestTables.h"
#include "engine/time/DateTime.h"
#include "guide/TutorialQuestManager.h"
#include "guide/UnlockData.h"
#include "tests/data/readers/SheetText.h"

namespace {
using Ints = std::vector<int32_t>;

// The tutorial lists are static, so they are cleared on both sides of each test. The clock is
// changed by one test only, so a reset afterwards is enough.
class QuestTablesTest : public testing::Test {
protected:
    void SetUp() override { TutorialQuestManager::ResetForTests(); }
    void TearDown() override {
        TutorialQuestManager::ResetForTests();
        SystemClock::Reset();
    }

    std::unique_ptr<DBManager> store = std::make_unique<DBManager>();
};

TEST_F(QuestTablesTest, QuestsReadByPositionUntilAnEmptyFirstCellAndAppend) {
    // Column 1 holds text where a number would be: it is not read.
    const std::initializer_list<std::string> rows = {
        "Index\tNameKor\tName\tTarget\tRewardType\tReward\tIsActivate", "0\t몬스터\tKill monsters\t100\t0\t5000\tTrue",
        "1\t출석\tAttend\t30\t1\t50\tfalse", "\t\t\t\t\t\t", "2\t광고\tWatch ads\t5\t1\t80\tTrue"};
    // One default entry is put in each list so that appending shows: 1 + 2 rows = 3. The blank row
    // ends the sheet, so the quest with index 2 below it is not read.
    store->dailyQuestDataList.resize(1);
    store->repeatQuestDataList.resize(1);
    store->weeklyQuestDataList.resize(1);
    QuestTables::ReadDailyQuests(SheetOfLines(QuestTables::DailyQuestSheet, rows), *store);
    QuestTables::ReadRepeatQuests(SheetOfLines(QuestTables::RepeatQuestSheet, rows), *store);
    QuestTables::ReadWeeklyQuests(SheetOfLines(QuestTables::WeeklyQuestSheet, rows), *store);

    ASSERT_EQ(store->dailyQuestDataList.size(), 3u);
    ASSERT_EQ(store->repeatQuestDataList.size(), 3u);
    ASSERT_EQ(store->weeklyQuestDataList.size(), 3u);
    // The three tables use different field names for the same columns; copying them into one shape
    // lets one loop check them.
    struct Quest {
        const char* table;
        int32_t index;
        std::string name;
        int32_t target, rewardType, reward;
    };
    // Index 0 is the seeded entry and index 1 the monster quest, so index 2 is the second sheet
    // row.
    const DailyQuestData& d = store->dailyQuestDataList[2];
    const RepeatQuestData& r = store->repeatQuestDataList[2];
    const WeeklyQuestData& w = store->weeklyQuestDataList[2];
    const Quest quests[] = {
        {"daily", d.dailyIndex, d.dailyName, d.dailyTarget, d.dailyRewardType, d.dailyReward},
        {"repeat", r.repeatIndex, r.repeatName, r.repeatTarget, r.repeatRewardType, r.repeatReward},
        {"weekly", w.weeklyIndex, w.weeklyName, w.weeklyTarget, w.weeklyRewardType, w.weeklyReward},
    };
    for (const Quest& q : quests) {
        SCOPED_TRACE(q.table);
        EXPECT_EQ(q.index, 1);
        EXPECT_EQ(q.name, "Attend");
        EXPECT_EQ(q.target, 30);
        EXPECT_EQ(q.rewardType, 1);
        EXPECT_EQ(q.reward, 50);
    }
    EXPECT_TRUE(store->weeklyQuestDataList[1].isActivate);
    EXPECT_FALSE(store->weeklyQuestDataList[2].isActivate);

    const SheetTable bad =
        SheetOfLines(QuestTables::WeeklyQuestSheet, {"Index\tNameKor\tName\tTarget\tRewardType\tReward\t"
                                                     "IsActivate",
                                                     "5\t\tDig\t10\t0\t100\tyes"});
    EXPECT_EQ(ErrorOf([&] { QuestTables::ReadWeeklyQuests(bad, *store); }),
              "XL1_045.WeeklyQuest, row 1, column 6 (IsActivate): \"yes\" is not True or False");
    // The row failed in its last column, after the others could already be read, and still nothing
    // was added.
    EXPECT_EQ(store->weeklyQuestDataList.size(), 3u);
}

TEST_F(QuestTablesTest, StartMissionsNestByGroupAndRefuseARepeatedEntry) {
    const char* header = "Group\tEntry\tMissionIndex\tMissionValue\tRewardType\tRewardIndex\tRewardValue";
    // Group 1 comes before and after group 0, so rows go to their group by key and need not stand
    // together. A group or entry of 0 is a real key, not a blank cell.
    const SheetTable sheet =
        SheetOfLines(QuestTables::StartMissionSheet,
                     {header, "1\t1\t2\t10\t6\t0\t3", "0\t0\t0\t20\t0\t3\t2", "1\t2\t1\t1\t1\t0\t300"});
    QuestTables::ReadStartMissions(sheet, *store);

    // A reference into the store, so the checks after the failing reads below see what those reads
    // left behind.
    const auto& groups = store->startMissionDic;
    ASSERT_EQ(groups.size(), 2u);
    ASSERT_EQ(groups.at(1).size(), 2u);
    const StartMissionInfo& m = groups.at(1).at(1);
    EXPECT_EQ((Ints{m.missionIndex, m.missionValue, m.rewardType, m.rewardIndex, m.rewardValue}),
              (Ints{2, 10, 6, 0, 3}));
    EXPECT_EQ(groups.at(1).at(2).rewardValue, 300);
    EXPECT_EQ(groups.at(0).at(0).rewardIndex, 3);

    // A pair the store has already, and a pair twice in one sheet; either way the store keeps what it had.
    struct Case {
        std::initializer_list<std::string> rows;
        std::string error;
    };
    const Case cases[] = {
        {{header, "2\t0\t4\t5\t0\t0\t1", "1\t2\t4\t5\t0\t0\t1"},
         "XL1_064.StartMission, row 2, column 1 (Entry): group 1 already has entry 2"},
        {{header, "3\t0\t4\t5\t0\t0\t1", "3\t0\t8\t1\t0\t0\t1"},
         "XL1_064.StartMission, row 2, column 1 (Entry): group 3 already has entry 0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorOf([&] {
                      QuestTables::ReadStartMissions(SheetOfLines(QuestTables::StartMissionSheet, c.rows), *store);
                  }),
                  c.error);
        // In the first case group 2 is fine and only the next row repeats a pair; a size of 3
        // would mean that part of the refused sheet had been stored.
        EXPECT_EQ(groups.size(), 2u);
    }
}

TEST_F(QuestTablesTest, TitlesAndTipsAppendTheirTextCell) {
    store->startMissionTitleList = {"old"};
    // The last row has text but a blank first cell, so it ends the sheet. The marks {0} and {1}
    // are stored as they stand.
    QuestTables::ReadStartMissionTitles(
        SheetOfLines(QuestTables::StartMissionTitleSheet,
                     {"Index\tTitle", "0\tClaim {0} missions", "1\tClear day {1}", "\tnot read"}),
        *store);
    EXPECT_EQ(store->startMissionTitleList, (std::vector<std::string>{"old", "Claim {0} missions", "Clear day {1}"}));

    QuestTables::ReadTips(SheetOfLines(QuestTables::TipSheet, {"Index\tText", "4\tPet your puppy.", "", "9\tnot read"}),
                          *store);
    ASSERT_EQ(store->tipTextList.size(), 1u);
    EXPECT_EQ(store->tipTextList[0].index, 4);
    EXPECT_EQ(store->tipTextList[0].text, "Pet your puppy.");
}

TEST_F(QuestTablesTest, TutorialKeywordsFeedTheirQuestListsExactly) {
    // The keyword must match in full: row 7 lacks the space and row 8 has only the last word of
    // the summon keywords, so neither enters a quest list, though both are kept as tutorial data.
    // Rows 4 and 9 share a keyword, so both indices go to the life list.
    const SheetTable sheet =
        SheetOfLines(QuestTables::TutorialSheet,
                     {"Index\tKeyword\tTutorialName\tMemo\tTutorialInfo\tTarget\tRewardType\tRewardValue\tLevel",
                      "0\t공격력 강화\tAttack\tmemo\tRaise attack to Lv.{0}\t10\t1\t500\t2",
                      "1\t공격속도 강화\t-\t-\t-\t1\t1\t1\t1", "2\t치명타 데미지 강화\t-\t-\t-\t1\t1\t1\t1",
                      "3\t치명타 확률 강화\t-\t-\t-\t1\t1\t1\t1", "4\t체력 강화\t-\t-\t-\t1\t1\t1\t1",
                      "5\t스테이지 클리어\t-\t-\t-\t1\t1\t1\t1", "6\t몬스터 격파\t-\t-\t-\t30\t4\t50\t1",
                      "7\t몬스터격파\t-\t-\t-\t1\t1\t1\t1",  // no space: no kind
                      "8\t소환\t-\t-\t-\t1\t1\t1\t1", "9\t체력 강화\t-\t-\t-\t1\t1\t1\t1",
                      "10\t퍼피 소환\t-\t-\t-\t5\t4\t30\t1", "11\t동료 소환\t-\t-\t-\t1\t4\t30\t1",
                      "12\t장비 소환\t-\t-\t-\t1\t4\t30\t1", "13\t스킬 소환\t-\t-\t-\t1\t4\t30\t1"});
    // The reader adds to the quest lists: 42 stays and 5 follows it.
    TutorialQuestManager::stageList = {42};
    QuestTables::ReadTutorialQuests(sheet, *store);

    ASSERT_EQ(store->tutorialDataList.size(), 14u);
    const TutorialData& first = store->tutorialDataList[0];
    EXPECT_EQ(first.Index, 0);
    EXPECT_EQ(first.tutorialName, "Attack");
    EXPECT_EQ(first.tutorialInfo, "Raise attack to Lv.{0}");
    EXPECT_EQ((Ints{first.target, first.rewardType, first.rewardValue, first.level}), (Ints{10, 1, 500, 2}));
    // Fourteen rows numbered 0 to 13 give 13, so this is the last index and not the number of
    // rows.
    EXPECT_EQ(TutorialQuestManager::maxTutoCount, 13);

    using Q = TutorialQuestManager;
    struct Case {
        const char* list;
        const Ints& actual;
        Ints expected;
    };
    const Case cases[] = {
        {"attack", Q::upgradeAttackDamageList, {0}},
        {"attack speed", Q::upgradeAttackSpeedList, {1}},
        {"critical damage", Q::upgradeCriticalDamageList, {2}},
        {"critical chance", Q::upgradeCriticalPercentList, {3}},
        {"life", Q::upgradeLifeList, {4, 9}},
        {"stage", Q::stageList, {42, 5}},
        {"monsters", Q::monsterHuntList, {6}},
        {"puppy summons", Q::summonCharacterList, {10}},
        {"mate summons", Q::summonMateList, {11}},
        {"equipment summons", Q::summonEquipitemList, {12}},
        {"skill summons", Q::summonSkillList, {13}},
        // The monster and summon kinds count up, so they are not in the assign list.
        {"assign", Q::tutorialValueAssignList, {0, 1, 2, 3, 4, 5, 9}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected) << c.list;
}

TEST_F(QuestTablesTest, TutorialMenuMapsUnlockKeysAndReplacesTheList) {
    const SheetTable sheet =
        SheetOfLines(QuestTables::TutorialMenuSheet,
                     {"TutorialIndex\tTitle\tRewardType\tRewardValue\tUnlockType", "12\tEquip a skill\t1\t100\tskill1",
                      "41\tBuffs\t0\t5000\tVIP", "28\tMine dungeon\t1\t50\tdungeon_gold",
                      "45\tSecond skill\t1\t50\tSkill2", "48\tFriends\t1\t50\t", "55\tNickname\t1\t50\tnickname"});
    // These three entries are gone after the read; six rows give six entries.
    store->tutorialMenuInfoList.resize(3);
    QuestTables::ReadTutorialMenu(sheet, *store);

    const auto& list = store->tutorialMenuInfoList;
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list[0].tutorialIndex, 12);
    EXPECT_EQ(list[0].title, "Equip a skill");
    EXPECT_EQ(list[1].rewardType, 0);
    EXPECT_EQ(list[1].rewardValue, 5000);
    // A key that is blank or matches no unlock kind gives None without an error, and the row is
    // kept. Skill2 with a capital is such a key, because matching is case-sensitive.
    const UnlockContentType expected[] = {UnlockContentType::Skill1,       UnlockContentType::VIP,
                                          UnlockContentType::Dungeon_Gold, UnlockContentType::None,
                                          UnlockContentType::None,         UnlockContentType::None};
    for (std::size_t k = 0; k < list.size(); ++k) EXPECT_EQ(list[k].unlockType, expected[k]) << "row " << k + 1;
}

// Pins the keys and also the enum's numbers, which would shift if a member were put in or taken
// out before them. Matching is exact: x2speed, alchemy6 and skill1 with a space after it give
// None.
TEST(UnlockData, KeysWhoseNamesDifferFromTheirMembers) {
    struct Case {
        const char* key;
        UnlockContentType type;
        int number;
    };
    const Case cases[] = {
        {"puppy2", UnlockContentType::Puppy2, 1},        {"dungeon_mys", UnlockContentType::Dungeon_Mystery, 18},
        {"shop_bone", UnlockContentType::Shop_Bone, 26}, {"playtime", UnlockContentType::PlayTimeReward, 27},
        {"eventIcon", UnlockContentType::eventIcon, 40}, {"alchemy1", UnlockContentType::Alchemy1, 43},
        {"alchemy5", UnlockContentType::Alchemy5, 47},   {"pvp", UnlockContentType::PVP, 49},
        {"X2Speed", UnlockContentType::X2Speed, 50},     {"AdBuff", UnlockContentType::AdBuff, 53},
        {"x2speed", UnlockContentType::None, 0},         {"alchemy6", UnlockContentType::None, 0},
        {"skill1 ", UnlockContentType::None, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UnlockData::GetUnlockType(c.key), c.type) << c.key;
        EXPECT_EQ(static_cast<int>(c.type), c.number) << c.key;
    }
}

TEST_F(QuestTablesTest, AttendanceDaysReadFourParallelLists) {
    // The same position in the four lists describes one reward: the first has type 2, equipment
    // index -1, index 301 and value 1.
    const SheetTable sheet =
        SheetOfLines(QuestTables::EventAttendanceSheet,
                     {"Index\tNameKor\tName\tRewardTypeList\tRewardEquipmentIndexList\tRewardIndexList\t"
                      "RewardValueList",
                      "7\t8일차\tDay 8\t2,6,1\t-1,-1,-1\t301,0,0\t1,10,500"});
    QuestTables::ReadEventAttendance(sheet, *store);
    ASSERT_EQ(store->eventAttendanceDataList.size(), 1u);
    const AttendanceData& day = store->eventAttendanceDataList[0];
    EXPECT_EQ(day.index, 7);
    EXPECT_EQ(day.name, "Day 8");
    EXPECT_EQ(day.rewardTypeList, (Ints{2, 6, 1}));
    EXPECT_EQ(day.rewardEquipmentIndexList, (Ints{-1, -1, -1}));
    EXPECT_EQ(day.rewardIndexList, (Ints{301, 0, 0}));
    EXPECT_EQ(day.rewardValueList, (Ints{1, 10, 500}));
}

TEST_F(QuestTablesTest, EventWindowsParseDateTextsAndAnUnreadableOneIsNow) {
    // In this zone notation the sign is reversed: KST-9 lies nine hours ahead of UTC, so the fixed
    // 03:00 UTC is 12:00 local time. Both must be set before the read, because an unreadable date
    // text is replaced with the current time.
    ASSERT_TRUE(SystemClock::SetTimeZone("KST-9"));
    SystemClock::SetFixedUtc(DateTime(2026, 12, 30, 3, 0, 0));
    const char* header = "EventTitle\tStartTime\tEndTime";
    const SheetTable sheet =
        SheetOfLines(QuestTables::EventTimeSheet, {header, "OpenEvent\tsoon\t2027-01-15 PM 11:59:59",
                                                   "Winter\t2026-12-01T00:00:00.000Z\t12/31/2026 11:30:00 PM",
                                                   "Spring\t2027-03-01\tSat, 01 May 2027 10:00:00 GMT"});
    // A good read replaces the map: Old is gone and three windows remain.
    store->eventTimeDataDic["Old"] = {};
    QuestTables::ReadEventTimes(sheet, *store);

    const auto& windows = store->eventTimeDataDic;
    ASSERT_EQ(windows.size(), 3u);
    struct Case {
        const char* title;
        DateTime start, end;
    };
    // Midnight UTC on December 1 becomes 09:00, while the text ending in GMT keeps its 10:00
    // unshifted. PM may stand before or after the time: PM 11:59:59 gives 23:59:59.
    const Case cases[] = {
        // The device's local time now for the text that is no date.
        {"OpenEvent", DateTime(2026, 12, 30, 12, 0, 0), DateTime(2027, 1, 15, 23, 59, 59)},
        // UTC text turned into local time.
        {"Winter", DateTime(2026, 12, 1, 9, 0, 0), DateTime(2026, 12, 31, 23, 30, 0)},
        {"Spring", DateTime(2027, 3, 1), DateTime(2027, 5, 1, 10, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Checked first because at() throws on a missing key.
        ASSERT_TRUE(windows.count(c.title));
        const EventTimeData& window = windows.at(c.title);
        EXPECT_EQ(window.eventTitle, c.title);
        EXPECT_EQ(window.startTime, c.start.Ticks());
        EXPECT_EQ(window.endTime, c.end.Ticks());
    }

    const SheetTable twice =
        SheetOfLines(QuestTables::EventTimeSheet, {header, "A\t2027-01-01\t2027-01-02", "A\t2027-02-01\t2027-02-02"});
    EXPECT_EQ(ErrorOf([&] { QuestTables::ReadEventTimes(twice, *store); }),
              "XL1_041.EventTime, row 2, column 0 (EventTitle): the event \"A\" has a window already");
    // The three windows survive, although a good read would have replaced them: a refused sheet
    // neither clears the map nor leaves its first A row in it.
    EXPECT_EQ(windows.size(), 3u);
}

TEST_F(QuestTablesTest, OpenEventSlotsTakeAKindByNameOrNumber) {
    const char* header = "SlotIndex\tItemType\tItemIndex\tItemValue\tItemInfoType";
    // The kind may be a name or a number: 23 is read as Meat. Five old entries give way to the
    // three rows.
    const SheetTable sheet = SheetOfLines(
        QuestTables::OpenEventSheet, {header, "0\t6\t2\t3\tEquipSummon", "1\t1\t0\t300\t23", "2\t10\t0\t5\tDigCount"});
    store->openEventItemInfoList.resize(5);
    QuestTables::ReadOpenEvent(sheet, *store);

    const auto& list = store->openEventItemInfoList;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ((Ints{list[0].slotIndex, list[0].itemType, list[0].itemIndex, list[0].itemValue}), (Ints{0, 6, 2, 3}));
    EXPECT_EQ(list[0].itemInfoType, ItemInfoType::EquipSummon);
    EXPECT_EQ(list[1].itemInfoType, ItemInfoType::Meat);
    EXPECT_EQ(list[2].itemInfoType, ItemInfoType::DigCount);

    // Wrong case, a number past the last kind, a negative number and a blank cell. A blank is an
    // error here, whereas a blank unlock key in the tutorial menu means None.
    for (const char* kind : {"equipSummon", "35", "-1", ""}) {
        const SheetTable bad = SheetOfLines(QuestTables::OpenEventSheet, {header, std::string("0\t0\t0\t1\t") + kind});
        EXPECT_EQ(
            ErrorOf([&] { QuestTables::ReadOpenEvent(bad, *store); }),
            std::string("XL1_042.OpenEvent, row 1, column 4 (ItemInfoType): \"") + kind + "\" names no item kind");
    }
    // None of the four failing reads touched the list, which still has its three slots.
    EXPECT_EQ(list.size(), 3u);
}
}  // namespace
