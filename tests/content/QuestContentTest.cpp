/*
 * Checks the quest, mission, tutorial, attendance, event and tip sheets for the ids, ranges and
 * totals that their rewards and counters need. Before each test the fixture pins the clock and
 * then loads the sheets into the store; the tests read that store, the static lists of
 * TutorialQuestManager and, for unlock keys, the menu sheet itself. Row position matters in
 * several tables, which must hold row k at index k, so a gap or a reordered sheet fails. EXPECT
 * lets one run report several bad rows, while ASSERT ends the test at once.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/tables/QuestTables.h"
#include "data/tables/UnitTables.h"
#include "engine/time/DateTime.h"
#include "guide/TutorialQuestManager.h"
#include "guide/UnlockData.h"
#include "tests/content/ContentFixture.h"

namespace {
// The segment numbers of the scripted tutorial.
const std::set<int> TutorialSegments = {0,  4,  8,  12, 18, 21, 25, 28, 32, 38, 41,  45,  48, 55,
                                        58, 63, 68, 75, 79, 82, 86, 90, 95, 99, 109, 115, 120};

// The base fixture supplies the store and must be set up first and torn down last. The clock and
// the tutorial manager are static state that outlives a fixture object, so both are put back
// around each test.
class QuestContentTest : public ContentFixture {
protected:
    void SetUp() override {
        ContentFixture::SetUp();
        // The manager's lists are static. Clearing them before the sheets load keeps entries of an
        // earlier test out of the tally that wants each quest listed exactly once.
        TutorialQuestManager::ResetForTests();
        // A clock far from every window, so a date text that falls back to "now" shows.
        ASSERT_TRUE(SystemClock::SetTimeZone("UTC0"));
        // This has to come before the event times are read, since the window test recognises a
        // failed date by this very value.
        SystemClock::SetFixedUtc(FallbackNow);
        // Puppies are unit rows, not quest rows, but the grand mission reward and the attendance
        // reward are both looked up among them.
        Read([&] { UnitTables::ReadPuppies(SheetTable::Load(UnitTables::PuppySheet), *store); });
        Read([&] { QuestTables::ReadDailyQuests(SheetTable::Load(QuestTables::DailyQuestSheet), *store); });
        Read([&] { QuestTables::ReadRepeatQuests(SheetTable::Load(QuestTables::RepeatQuestSheet), *store); });
        Read([&] { QuestTables::ReadWeeklyQuests(SheetTable::Load(QuestTables::WeeklyQuestSheet), *store); });
        Read([&] { QuestTables::ReadStartMissions(SheetTable::Load(QuestTables::StartMissionSheet), *store); });
        Read([&] {
            QuestTables::ReadStartMissionTitles(SheetTable::Load(QuestTables::StartMissionTitleSheet), *store);
        });
        Read([&] { QuestTables::ReadTutorialQuests(SheetTable::Load(QuestTables::TutorialSheet), *store); });
        Read([&] { QuestTables::ReadTutorialMenu(SheetTable::Load(QuestTables::TutorialMenuSheet), *store); });
        Read([&] { QuestTables::ReadEventAttendance(SheetTable::Load(QuestTables::EventAttendanceSheet), *store); });
        Read([&] { QuestTables::ReadEventTimes(SheetTable::Load(QuestTables::EventTimeSheet), *store); });
        Read([&] { QuestTables::ReadOpenEvent(SheetTable::Load(QuestTables::OpenEventSheet), *store); });
        Read([&] { QuestTables::ReadTips(SheetTable::Load(QuestTables::TipSheet), *store); });
    }

    void TearDown() override {
        TutorialQuestManager::ResetForTests();
        SystemClock::Reset();
        ContentFixture::TearDown();
    }

    static inline const DateTime FallbackNow = DateTime(2001, 2, 3, 4, 5, 6);
};

TEST_F(QuestContentTest, QuestRowsStandAtTheirIdsAndPayGoldOrMeat) {
    struct Quest {
        int index, target, rewardType, reward;
    };
    // The three tables use different field names for the same four values, so their rows are first
    // copied into Quest and then share one check. The trace adds the table name to a failure, as
    // the row type no longer tells them apart.
    const auto check = [](const char* table, const std::vector<Quest>& quests) {
        SCOPED_TRACE(table);
        for (std::size_t k = 0; k < quests.size(); ++k) {
            // An id must equal its position: the third row has to carry index 2. A missing or
            // repeated id therefore shows from the first row that is shifted.
            EXPECT_EQ(quests[k].index, static_cast<int>(k));
            EXPECT_GT(quests[k].target, 0);
            EXPECT_TRUE(quests[k].rewardType == 0 || quests[k].rewardType == 1);
            EXPECT_GT(quests[k].reward, 0);
        }
    };
    std::vector<Quest> daily, weekly, repeat;
    for (const auto& q : store->dailyQuestDataList)
        daily.push_back({q.dailyIndex, q.dailyTarget, q.dailyRewardType, q.dailyReward});
    for (const auto& q : store->weeklyQuestDataList)
        weekly.push_back({q.weeklyIndex, q.weeklyTarget, q.weeklyRewardType, q.weeklyReward});
    for (const auto& q : store->repeatQuestDataList)
        repeat.push_back({q.repeatIndex, q.repeatTarget, q.repeatRewardType, q.repeatReward});
    check("daily", daily);
    check("weekly", weekly);
    check("repeat", repeat);

    // Progress reports name quest ids 0 to 8; a row past them would never move.
    EXPECT_EQ(daily.size(), 9u);
    EXPECT_EQ(weekly.size(), 9u);
    // Only a lower bound, unlike the two tables above, so repeat quests can be added without
    // touching this test.
    EXPECT_GE(repeat.size(), 10u);
    // Stage clears count only daily, so their weekly row stays off screen.
    EXPECT_FALSE(store->weeklyQuestDataList[3].isActivate);
    // With row 3 switched off at most eight of the nine rows can be active, so a bound of seven
    // leaves room for one more hidden row.
    EXPECT_GE(std::count_if(store->weeklyQuestDataList.begin(), store->weeklyQuestDataList.end(),
                            [](const WeeklyQuestData& q) { return q.isActivate; }),
              7);
}

TEST_F(QuestContentTest, StartMissionDaysEndWithTheirAllClearRow) {
    // A two-level map: day, then entry within the day. Key 0 is no day but holds the grand reward,
    // and the walk below needs both levels to yield their keys in ascending order.
    const auto& groups = store->startMissionDic;
    ASSERT_TRUE(groups.count(0));
    ASSERT_GE(groups.size(), 6u) << "the grand reward and five days or more";
    // The 27 titles cover mission ids 0 to 26: 0 for the grand reward, 1 for the all-clear row and
    // 2 to 26 for ordinary missions. A new mission id needs a title as well as a wider range in
    // the check below.
    ASSERT_EQ(store->startMissionTitleList.size(), 27u) << "one title per mission id";
    for (const std::string& title : store->startMissionTitleList) EXPECT_FALSE(title.empty());

    int dayRows = 0;
    int expectedDay = 1;
    for (const auto& [day, entries] : groups) {
        // The grand reward is checked after the loop. Skipping it here also keeps it out of
        // dayRows, which later bounds its own target.
        if (day == 0) continue;
        SCOPED_TRACE("day " + std::to_string(day));
        // Days must run 1, 2, 3 and on without a gap; days 1, 2, 4 fail at 4, where 3 is expected.
        EXPECT_EQ(day, expectedDay++);
        // Two rows are the least that make sense: one mission and the all-clear row that counts
        // it.
        ASSERT_GE(entries.size(), 2u);
        int expectedEntry = 0;
        for (const auto& [entry, mission] : entries) {
            SCOPED_TRACE("entry " + std::to_string(entry));
            EXPECT_EQ(entry, expectedEntry++);
            // Entries count from 0, so the last one is size minus 1. In a day of five rows that is
            // entry 4, and its target must be 4, the number of rows before it. Adding a mission to
            // a day therefore means raising the all-clear target too.
            const bool last = entry + 1 == static_cast<int>(entries.size());
            if (last) {
                EXPECT_EQ(mission.missionIndex, 1);
                EXPECT_EQ(mission.missionValue, entry) << "every other row of the day";
            } else {
                EXPECT_TRUE(mission.missionIndex >= 2 && mission.missionIndex <= 26);
                EXPECT_GT(mission.missionValue, 0);
            }
            EXPECT_GT(mission.rewardValue, 0);
            switch (mission.rewardType) {
                case 0:
                case 1:
                    break;
                // For these three types rewardIndex picks one of four kinds, so it has to be 0 to
                // 3. Types 0 and 1 above pay by value alone and their index is not looked at.
                case 6:
                case 8:
                case 10:
                    EXPECT_TRUE(mission.rewardIndex >= 0 && mission.rewardIndex <= 3);
                    break;
                default:
                    ADD_FAILURE() << "reward type " << mission.rewardType << " pays nothing";
            }
            // All-clear rows are counted here along with ordinary missions.
            ++dayRows;
        }
    }

    ASSERT_EQ(groups.at(0).size(), 1u);
    const StartMissionInfo& grand = groups.at(0).at(0);
    EXPECT_EQ(grand.missionIndex, 0);
    // The grand target may not exceed the number of day rows. Five days of five rows give 25, so a
    // target of 25 passes and 26 fails.
    EXPECT_TRUE(grand.missionValue > 0 && grand.missionValue <= dayRows);
    EXPECT_GT(grand.rewardValue, 0);
    // Here rewardIndex is a puppy grade, not a puppy id, and at least one puppy of that grade must
    // exist to be given.
    EXPECT_TRUE(std::any_of(store->puppyInfoList.begin(), store->puppyInfoList.end(),
                            [&](const NewPuppyInfo& p) { return p.gradeIndex == grand.rewardIndex; }))
        << "puppies of grade " << grand.rewardIndex;
}

TEST_F(QuestContentTest, TutorialChainUsesEveryKindAndTheMenuNamesKnownSegments) {
    const auto& chain = store->tutorialDataList;
    ASSERT_GE(chain.size(), 30u);
    for (std::size_t k = 0; k < chain.size(); ++k) {
        SCOPED_TRACE("quest " + std::to_string(k));
        EXPECT_EQ(chain[k].Index, static_cast<int>(k));
        EXPECT_FALSE(chain[k].tutorialInfo.empty());
        EXPECT_GT(chain[k].target, 0);
        EXPECT_TRUE(chain[k].rewardType == 1 || chain[k].rewardType == 4) << "gold or diamonds";
        EXPECT_GT(chain[k].rewardValue, 0);
    }
    // Despite its name this is the last valid quest index: a chain of 30 rows gives 29.
    EXPECT_EQ(TutorialQuestManager::maxTutoCount, static_cast<int>(chain.size()) - 1);

    using Q = TutorialQuestManager;
    // Each list holds the indexes of the quests of one kind. These seven kinds must occur in the
    // chain; the three other summon lists are not tested for being empty and join only in the
    // tally below.
    for (const auto* list : {&Q::upgradeAttackDamageList, &Q::upgradeAttackSpeedList, &Q::upgradeCriticalDamageList,
                             &Q::upgradeCriticalPercentList, &Q::upgradeLifeList, &Q::stageList, &Q::monsterHuntList})
        EXPECT_FALSE(list->empty());
    // A stage quest is set to 1 when the party moves on.
    for (int index : Q::stageList) EXPECT_EQ(chain[static_cast<std::size_t>(index)].target, 1);
    // Every goal is of a kind the game reports; the mate summon card is hidden, so no goal asks for a mate pull.
    EXPECT_TRUE(Q::summonMateList.empty());
    // One counter per quest, raised for each list that names it. A chain of three with lists {0,
    // 2} and {1} gives {1, 1, 1}. A 0 means that no list knows the quest, and a 2 that two lists
    // claim it. The at() call throws on an index outside the chain instead of writing past the
    // vector.
    std::vector<int> kinds(chain.size(), 0);
    for (const auto* list : {&Q::upgradeAttackDamageList, &Q::upgradeAttackSpeedList, &Q::upgradeCriticalDamageList,
                             &Q::upgradeCriticalPercentList, &Q::upgradeLifeList, &Q::stageList, &Q::monsterHuntList,
                             &Q::summonCharacterList, &Q::summonEquipitemList, &Q::summonSkillList})
        for (int index : *list) ++kinds.at(static_cast<std::size_t>(index));
    EXPECT_EQ(kinds, std::vector<int>(chain.size(), 1));

    std::set<int> segments;
    // The sheet is read a second time because the check needs the key as text: an unknown key maps
    // to None, and the message can then show what was typed. An empty key is allowed and means no
    // unlock.
    SheetTable::Load(QuestTables::TutorialMenuSheet)
        .ForEachRow(SheetTable::Rows::UntilEmptyFirstCell, [&](const SheetRow& row) {
            const std::string& key = row.Text(4);
            EXPECT_TRUE(key.empty() || UnlockData::GetUnlockType(key) != UnlockContentType::None)
                << "unknown unlock key " << key;
        });
    for (const TutorialMenuInfo& row : store->tutorialMenuInfoList) {
        SCOPED_TRACE(row.title);
        EXPECT_TRUE(TutorialSegments.count(row.tutorialIndex));
        // insert reports false for a number already in the set, which exposes a second row for the
        // same segment. The set's size later gives the count of distinct segments.
        EXPECT_TRUE(segments.insert(row.tutorialIndex).second) << "one menu row per segment";
        EXPECT_TRUE(row.rewardType == 0 || row.rewardType == 1);
        EXPECT_GT(row.rewardValue, 0);
    }
    EXPECT_GE(segments.size(), 15u);
}

TEST_F(QuestContentTest, AttendanceHasEightDaysOfKnownRewards) {
    const auto& days = store->eventAttendanceDataList;
    ASSERT_EQ(days.size(), 8u);
    for (std::size_t d = 0; d < days.size(); ++d) {
        const AttendanceData& day = days[d];
        SCOPED_TRACE(day.name);
        EXPECT_EQ(day.index, static_cast<int>(d));
        // The four reward lists are parallel, with entry k of each describing the same reward.
        // Their lengths have to match before the loop uses one k for all of them, hence ASSERT.
        ASSERT_EQ(day.rewardEquipmentIndexList.size(), day.rewardTypeList.size());
        ASSERT_EQ(day.rewardIndexList.size(), day.rewardTypeList.size());
        ASSERT_EQ(day.rewardValueList.size(), day.rewardTypeList.size());
        for (std::size_t k = 0; k < day.rewardTypeList.size(); ++k) {
            const int type = day.rewardTypeList[k];
            EXPECT_TRUE(type == 0 || type == 1 || type == 2 || type == 6) << "type " << type;
            EXPECT_GT(day.rewardValueList[k], 0);
            // Only type 6 uses the index to choose among four kinds, so the other types are not
            // held to this range.
            if (type == 6) {
                EXPECT_TRUE(day.rewardIndexList[k] >= 0 && day.rewardIndexList[k] <= 3);
            }
        }
    }
    // The puppy reward is always puppy 301.
    EXPECT_TRUE(std::any_of(store->puppyInfoList.begin(), store->puppyInfoList.end(),
                            [](const NewPuppyInfo& p) { return p.index == 301; }));
}

TEST_F(QuestContentTest, EventWindowsAreOpenFutureAndOverOnTheLaunchDay) {
    const auto& windows = store->eventTimeDataDic;
    ASSERT_TRUE(windows.count("OpenEvent"));
    // The moment to judge by is given here and not taken from the pinned clock, which lies far
    // from every window.
    const int64_t now = DateTime(2026, 12, 30, 12, 0, 0).Ticks();
    int open = 0, future = 0, over = 0;
    for (const auto& [title, window] : windows) {
        SCOPED_TRACE(title);
        EXPECT_NE(window.startTime, FallbackNow.Ticks()) << "the start is a date text";
        EXPECT_NE(window.endTime, FallbackNow.Ticks()) << "the end is a date text";
        EXPECT_LT(window.startTime, window.endTime);
        // Each comparison adds 0 or 1. The edges are split so that a window with start before end
        // falls into exactly one group: for a window from 10 to 20, now 10 is future, 15 is open
        // and 20 is over.
        open += window.startTime < now && now < window.endTime;
        future += now <= window.startTime;
        over += window.endTime <= now;
    }
    EXPECT_GE(open, 2);
    EXPECT_GE(future, 2);
    EXPECT_GE(over, 2);
    // Tested by name because the count of open windows could be met by others while this one is
    // closed.
    const EventTimeData& coins = windows.at("OpenEvent");
    EXPECT_TRUE(coins.startTime < now && now < coins.endTime);
}

TEST_F(QuestContentTest, OpenEventSlotsShowTheKindTheyPay) {
    const auto& slots = store->openEventItemInfoList;
    ASSERT_GE(slots.size(), 15u);
    for (std::size_t s = 0; s < slots.size(); ++s) {
        const OpenEventItemInfo& slot = slots[s];
        SCOPED_TRACE("slot " + std::to_string(s));
        EXPECT_EQ(slot.slotIndex, static_cast<int>(s));
        EXPECT_GT(slot.itemValue, 0);
        // The expected icon is worked out from itemType and itemIndex and then compared with the
        // one stored in the row, so a slot cannot show one thing and pay another.
        ItemInfoType shown = ItemInfoType::None;
        switch (slot.itemType) {
            case 0:
                shown = ItemInfoType::Bone;
                break;
            case 1:
                shown = ItemInfoType::Meat;
                break;
            case 6: {
                // None fills place 1 so that the index can be used directly. The ASSERT below
                // refuses 1 as well as anything outside the array before it is read.
                const ItemInfoType tickets[] = {ItemInfoType::PuppySummon, ItemInfoType::None,
                                                ItemInfoType::EquipSummon, ItemInfoType::SkillSummon};
                ASSERT_TRUE(slot.itemIndex == 0 || slot.itemIndex == 2 || slot.itemIndex == 3);
                shown = tickets[slot.itemIndex];
                break;
            }
            case 8: {
                const ItemInfoType tickets[] = {ItemInfoType::MineTicket, ItemInfoType::BossTicket,
                                                ItemInfoType::MysteryTicket, ItemInfoType::JailTicket};
                ASSERT_TRUE(slot.itemIndex >= 0 && slot.itemIndex <= 3);
                shown = tickets[slot.itemIndex];
                break;
            }
            case 10:
                shown = ItemInfoType::DigCount;
                break;
            default:
                // FAIL returns from the test, so the slots after an unknown type are not examined
                // in that run.
                FAIL() << "item type " << slot.itemType << " pays nothing";
        }
        EXPECT_EQ(slot.itemInfoType, shown);
    }
}

TEST_F(QuestContentTest, TipsAreTwentyOrMoreDistinctTexts) {
    const auto& tips = store->tipTextList;
    ASSERT_GE(tips.size(), 20u);
    std::set<int> indexes;
    std::set<std::string> texts;
    for (const TipText& tip : tips) {
        EXPECT_TRUE(indexes.insert(tip.index).second) << tip.index;
        EXPECT_TRUE(texts.insert(tip.text).second) << tip.text;
        // The distinct check alone would let a single empty text through.
        EXPECT_FALSE(tip.text.empty());
    }
}
}  // namespace
