/*
 * Checks the start missions: which reports count, how rows are claimed, and what each reward pays.
 * Progress and claims live in the player's mission data under a date and a row, while targets and
 * rewards come from the store's table. Date 0 is not a day but holds the grand reward, whose
 * progress is the number of claimed day missions. Reports raise rows by mission id, opening the
 * pop-up fills in the rows that are counted elsewhere, and a claim pays once and counts toward the
 * day's last row.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/random/Random.h"
#include "events/StartMissionReward.h"
#include "tests/events/QuestFixture.h"

namespace {
// Day 1: kills (target 10), play time (30 minutes) and the day's last row; day 2: kills; the grand reward asks for
// two claimed missions and gives three puppies of grade 3.
class StartMissionPopTest : public QuestFixture {
protected:
    void SetUp() override {
        QuestFixture::SetUp();
        // A row reads id, target, reward type, reward index, reward value: {23, 10, 1, 0, 50} asks
        // for 10 of mission 23 and pays 50 diamonds. The outer key is the date and the inner key
        // the row.
        store->startMissionDic = {
            {0, {{0, {0, 2, 2, 3, 3}}}},
            {1, {{0, {23, 10, 1, 0, 50}}, {1, {7, 1800, 0, 0, 5000}}, {2, {1, 2, 1, 0, 100}}}},
            {2, {{0, {23, 10, 6, 0, 5}}}},
        };
        // Titles are looked up by mission id, so the list has to reach past id 23; entry 7 belongs
        // to the play-time row.
        store->startMissionTitleList = std::vector<std::string>(27, "Defeat {0} monsters");
        store->startMissionTitleList[7] = "Play for a while (minutes)";
        // currentDate 0 opens day 1 only.
        missions().currentDate = 0;
        missions().startTime = DateTime(2024, 5, 1);
        pop = StartMissionPop::inst();
        ASSERT_NE(pop, nullptr);
    }

    // GetMissionData hands out a writable entry and makes one when the row has none, so tests can
    // assign to rows straight after clearing the dictionary.
    UserStartMissionData& missions() { return user().userStartMissionData; }
    int Progress(int date, int index) { return missions().GetMissionData(date, index).missionProgress; }
    bool Claimed(int date, int index) { return missions().GetMissionData(date, index).isRewarded; }

    StartMissionPop* pop = nullptr;
};
}  // namespace

TEST_F(StartMissionPopTest, ProgressReachesOpenUnclaimedRowsOfItsIdCapped) {
    struct Case {
        const char* what;
        int64_t value;
        int day1Before;
        // For a claimed row the report is dropped whole: 2 stays 2, although the target of 10
        // leaves room for 4 more.
        bool day1Claimed;
        int day1After;
    };
    const Case cases[] = {
        {"day 1 counts, day 2 waits", 1, 0, false, 1},
        {"capped at the target", 5, 9, false, 10},
        {"a huge report is capped, not wrapped", int64_t{5'000'000'000}, 3, false, 10},
        {"a claimed row keeps its progress", 4, 2, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops what the previous case left, day 2 included.
        missions().missionDataDic.clear();
        missions().GetMissionData(1, 0) = {c.day1Before, c.day1Claimed};
        pop->AddMissionProgress(23, c.value);
        EXPECT_EQ(Progress(1, 0), c.day1After);
        EXPECT_EQ(Progress(2, 0), 0) << "day 2 is not open at currentDate 0";
    }

    missions().missionDataDic.clear();
    missions().currentDate = 1;
    pop->AddMissionProgress(23, 1);
    EXPECT_EQ(Progress(2, 0), 1) << "a daily reset opens day 2";

    UnlockPop::LockForTests(UnlockContentType::NewbieMission);
    // Day 2 is open here and its row stands at 1 of 10, so only the lock can stop the report.
    pop->AddMissionProgress(23, 1);
    EXPECT_EQ(Progress(2, 0), 1) << "locked content drops the report";
    // total adds the raw values before any cap, lock or claim is applied, and needs 64 bits for
    // the five billion.
    EXPECT_EQ(pop->total, 1 + 5 + 5'000'000'000 + 4 + 1 + 1) << "every report is still received";
}

TEST_F(StartMissionPopTest, OpeningSetsPlayTimeAndClaimedMissionsAndShowsMinutes) {
    // Play time is kept in seconds with a fraction. The row gets 930, and the title shows whole
    // minutes: 930 / 60 gives 15, and the target 1800 / 60 gives 30.
    missions().playTime = 930.7f;
    missions().GetMissionData(1, 0) = {10, true};
    Hud().newbieMissionButton->onClick.Invoke();
    EXPECT_EQ(pop->state, PopupState::Show);
    EXPECT_EQ(Progress(1, 1), 930);
    EXPECT_EQ(Progress(0, 0), 1) << "one claimed day mission";
    ASSERT_GE(pop->missionObjectList.size(), 3u);
    EXPECT_EQ(pop->missionObjectList[1]->titleText->text->text, "Play for a while (minutes) (15/30)");
    EXPECT_EQ(pop->missionObjectList[0]->look, StartMissionObject::Look::Claimed);
    EXPECT_EQ(pop->periodText->text->text, "5.1 ~ 5.15");
    // Two tabs for three dates, as date 0 has none. An active cover marks a closed day.
    ASSERT_EQ(pop->dateTabCoverList.size(), 2u);
    EXPECT_FALSE(pop->dateTabCoverList[0]->activeSelf());
    EXPECT_TRUE(pop->dateTabCoverList[1]->activeSelf()) << "day 2 is not open";

    // Past the table's last day the pop-up opens on the last day.
    missions().currentDate = 5;
    // currentDate 5 would mean day 6, which is limited to day 2, the last in the table.
    EXPECT_EQ(StartMissionPop::OpenDate(), 2);
    pop->Hide();
    // The pop-up was hidden first, because the day to show is chosen on opening.
    Hud().newbieMissionButton->onClick.Invoke();
    EXPECT_EQ(pop->selectedDate, 2);
    EXPECT_TRUE(pop->missionObjectList[0]->gameObject().activeSelf());
    // Row objects are reused between days, so those that day 2 does not need must be switched off.
    EXPECT_FALSE(pop->missionObjectList[1]->gameObject().activeSelf()) << "day 2 has one row";
}

TEST_F(StartMissionPopTest, ClaimsCountTowardTheDaysLastRowButNotItself) {
    user().diamond = 0;
    user().gold = 0;
    missions().GetMissionData(1, 0).missionProgress = 10;
    // Every redraw sets the play-time row from the counted play time.
    missions().playTime = 1800.5f;
    // Day 2's row is at its target, so the closed day is the only reason left to refuse the claim
    // at the end.
    missions().GetMissionData(2, 0).missionProgress = 10;
    pop->ClaimMission(1, 0);
    EXPECT_EQ(user().diamond, 50);
    EXPECT_TRUE(Claimed(1, 0));
    EXPECT_EQ(Progress(1, 2), 1);
    pop->ClaimMission(1, 0);
    EXPECT_EQ(user().diamond, 50) << "claimed once";
    // 1800.5 s of play counts as 1800, exactly the row's target.
    pop->ClaimMission(1, 1);
    EXPECT_EQ(user().gold, 5000);
    EXPECT_EQ(Progress(1, 2), 2);
    // The two claims before this one brought the last row to its target of 2, so it pays its 100
    // on top of the 50.
    pop->ClaimMission(1, 2);
    EXPECT_EQ(user().diamond, 150);
    EXPECT_EQ(Progress(1, 2), 2) << "the last row does not count itself";
    pop->ClaimMission(2, 0);
    EXPECT_FALSE(Claimed(2, 0)) << "a day not open claims nothing";
}

TEST_F(StartMissionPopTest, EachRewardTypePaysAndLogsByItsIndex) {
    struct Case {
        StartMissionInfo mission;
        bool paid;
        ItemInfoType logged;
    };
    // The reward index picks the ticket within types 6, 8 and 10. Type 6 with index 1 pays but
    // writes no log entry, so paid and logged are checked apart. Type 10 with index 4 and type 5
    // pay nothing.
    const Case cases[] = {
        {{2, 1, 0, 0, 700}, true, ItemInfoType::Bone},
        {{2, 1, 1, 0, 30}, true, ItemInfoType::Meat},
        {{2, 1, 6, 0, 5}, true, ItemInfoType::PuppySummon},
        {{2, 1, 6, 1, 5}, true, ItemInfoType::None},
        {{2, 1, 6, 3, 5}, true, ItemInfoType::SkillSummon},
        {{2, 1, 8, 3, 2}, true, ItemInfoType::JailTicket},
        {{2, 1, 8, 1, 2}, true, ItemInfoType::BossTicket},
        {{2, 1, 10, 0, 10}, true, ItemInfoType::DigCount},
        {{2, 1, 10, 3, 4}, true, ItemInfoType::DrawTicket},
        {{2, 1, 10, 4, 4}, false, ItemInfoType::None},
        {{2, 1, 5, 0, 4}, false, ItemInfoType::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mission.rewardType) + "/" + std::to_string(c.mission.rewardIndex));
        // Each case starts from fresh player data, so no payment carries over into the next
        // comparison.
        Data::Reset();
        NewUserInfo& u = user();
        // A copy, while u is a reference: Grant changes u and leaves before as it was.
        const NewUserInfo before = u;
        const StartMissionReward::Pay pay = StartMissionReward::Grant(c.mission);
        EXPECT_EQ(pay.paid, c.paid);
        // None stands here for a Pay without a log entry.
        EXPECT_EQ(pay.log ? pay.log->type : ItemInfoType::None, c.logged);
        if (pay.log) EXPECT_EQ(pay.log->count, c.mission.rewardValue);
        if (pay.log) EXPECT_EQ(pay.log->route, "StartMission");
        const int v = c.mission.rewardValue;
        const auto i = static_cast<std::size_t>(c.mission.rewardIndex);
        switch (c.mission.rewardType) {
            case 0:
                EXPECT_EQ(u.gold, before.gold + v);
                break;
            case 1:
                EXPECT_EQ(u.diamond, before.diamond + v);
                break;
            case 6:
                EXPECT_EQ(u.summonTicketList[i], before.summonTicketList[i] + v);
                break;
            case 8:
                EXPECT_EQ(u.dungeonTicketList[i], before.dungeonTicketList[i] + v);
                break;
            case 10:
                if (i == 0) EXPECT_EQ(u.digCount, before.digCount + v);
                if (i == 3) EXPECT_EQ(u.drawGameCount, before.drawGameCount + v);
                // The unpaid index must not fall through to the digs of index 0.
                if (i == 4) EXPECT_EQ(u.digCount, before.digCount);
                break;
            // Reached by type 5 only, which must leave both currencies alone.
            default:
                EXPECT_EQ(u.gold, before.gold);
                EXPECT_EQ(u.diamond, before.diamond);
        }
    }
}

TEST_F(StartMissionPopTest, GrandRewardMakesAPuppyNewOnceAndRaisesItsCopies) {
    NewPuppyInfo only;
    only.index = 7;
    only.gradeIndex = 3;
    NewPuppyInfo other;
    other.index = 8;
    other.gradeIndex = 1;
    // Id 7 sits at position 1 in the table and in the player's list, so a mix-up of id and
    // position would miss it. It is the only puppy of grade 3, so all three draws must give it.
    store->puppyInfoList = {other, only};
    Data::pbData.userPuppyInfoList.assign(2, NewUserPuppyInfo{});
    Data::pbData.userPuppyInfoList[1].index = 7;
    Data::pbData.userPuppyInfoList[0].index = 8;

    missions().GetMissionData(0, 0).missionProgress = 1;
    pop->_OnClickCompleteButton();
    EXPECT_FALSE(Claimed(0, 0)) << "below its target";

    // No day mission is claimed here; the button goes by the stored progress and does not count
    // the claims again before it decides.
    missions().GetMissionData(0, 0).missionProgress = 2;
    pop->_OnClickCompleteButton();
    EXPECT_TRUE(Claimed(0, 0));
    const NewUserPuppyInfo& puppy = Data::pbData.userPuppyInfoList[1];
    EXPECT_EQ(puppy.level, 1);
    // The copy that unlocks the puppy also counts as experience: three copies give level 1 and 3,
    // not 2.
    EXPECT_EQ(puppy.exp, 3) << "three copies of the one grade-3 puppy";
    EXPECT_EQ(Data::pbData.userPuppyInfoList[0].level, 0);
    pop->_OnClickCompleteButton();
    EXPECT_EQ(puppy.exp, 3) << "claimed once";
}
