/*
 * Tests the pass rules without any interface: reading rows from a sheet, moving steps, reporting
 * reward states and paying claims. The rows sit in the static info map and the progress in
 * Data::pbData, so the fixture resets both around each test and the tests write to them directly.
 * RefreshAction is replaced by a counter, which shows whether a call asked the pop-up to redraw;
 * one test swaps in a callback that runs the progress update again.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/Data.h"
#include "data/tables/SheetTable.h"
#include "shop/PassPopup.h"
#include "shop/PassQuestFunction.h"

namespace {
using Q = PassQuestFunction::PassQuestType;
using State = PassQuestFunction::PassListState;

class PassQuestFunctionTest : public testing::Test {
protected:
    void SetUp() override {
        Data::Reset();
        PassQuestFunction::ResetForTests();
        PassPopup::RefreshAction = [this] { ++refreshes; };
    }
    void TearDown() override {
        // The counter's lambda holds this fixture, so the static action must let go of it before
        // the fixture is destroyed.
        PassPopup::RefreshAction = nullptr;
        PassQuestFunction::ResetForTests();
        Data::Reset();
    }

    // Every step of a pass with one quest type, goals rising by step; rewards of bones on the free track and meat
    // on the premium one.
    static void Track(const std::string& prefix, Q type, int goalPerStep) {
        for (int step = 1; step <= PassQuestFunction::StepCount; ++step) {
            std::string id = std::to_string(step);
            // Fills with zeros up to six digits, so step 12 of PASQ gets the key PASQ000012.
            id = prefix + std::string(6 - id.size(), '0') + id;
            PassQuestFunction::info[id] = {id, type, goalPerStep * step, "Defeat {0} monsters", 1, 10, 0, 100};
        }
    }
    static PassQuestSaveData& Pass(int index) { return Data::pbData.newUserInfo.passSaveList[index]; }

    int refreshes = 0;
};

TEST_F(PassQuestFunctionTest, ReadsThePassRowsOnly) {
    // Tabs separate cells and a vertical tab ends a row; the first row names the columns. The
    // description holds a backslash and an n as two characters, which reading turns into a real
    // line break.
    const std::string sheet =
        "Idx\tType\tGoal\tDescription\tExpireTime\tPremiumRewardType\tPremiumRewardValue\tRewardType\tRewardValue\t\v"
        "PASQ000001\tmonster\t100\tDefeat {0}\\nmonsters\t0\t1\t25\t0\t2000\t\v"
        "NOTE000001\tmonster\t1\tnot a pass row\t0\t0\t0\t0\t0\t\v"
        "PASK000001\tdance\t5\tDance\t05/01/2024 00:00:00\t1\t30\t0\t2500\t\v";
    PassQuestFunction::Read(SheetTable::FromText(PassQuestFunction::SheetName, sheet));
    ASSERT_EQ(PassQuestFunction::info.size(), 2u);
    const PassQuestFunction::PassQuestInfo row = PassQuestFunction::GetPassQuestInfo(0, 1);
    EXPECT_EQ(row.type, Q::MONSTER);
    EXPECT_EQ(row.goal, 100);
    EXPECT_EQ(row.description, "Defeat {0}\nmonsters");
    EXPECT_EQ(row.premiumRewardValue, 25);
    EXPECT_EQ(row.rewardValue, 2000);
    EXPECT_EQ(PassQuestFunction::GetPassQuestInfo(2, 1).type, Q::NONE) << "an unknown type text";
    // Only the last row carries a date, so a value other than zero must come from it.
    EXPECT_NE(PassQuestFunction::expireTime, 0);
    // A missing row reports the largest goal possible, so progress can't pass it by accident.
    EXPECT_EQ(PassQuestFunction::GetPassQuestInfo(3, 1).goal, INT32_MAX) << "no fourth pass";

    // The third pass's row has type NONE as well, so a plain comparison of types would match here
    // and must not count.
    PassQuestFunction::AddProgress(Q::NONE, 10);
    // Far beyond the row's goal of 5, so nothing but the unknown type holds the step back.
    Pass(2).progress.assign(30, 100);
    PassQuestFunction::AddProgress(Q::MONSTER, 0);
    EXPECT_EQ(Pass(2).nowStep, 1) << "a step of no known type never moves";
}

TEST_F(PassQuestFunctionTest, AKillMovesEachPassOneStepAtMost) {
    Track("PASQ", Q::MONSTER, 10);  // step 4 wants 40 kills
    Track("PASK", Q::BOSS, 1);
    // Raised from 40 to 50, so the 49 kills below are one short.
    PassQuestFunction::info["PASQ000004"].goal = 50;
    Pass(0).nowStep = 4;
    Pass(0).progress.assign(30, 0);
    Pass(0).progress[3] = 49;
    Pass(0).progress[4] = 500;  // step 5 already past its goal

    // Each boss step wants one more than the last, so a single boss finishes step 1 and leaves the
    // pass on step 2.
    PassQuestFunction::AddProgress(Q::BOSS, 1);
    EXPECT_EQ(PassQuestFunction::GetProgress(0, 4), 49) << "a boss is no monster kill";
    EXPECT_EQ(Pass(2).nowStep, 2) << "the boss pass counts it";

    // Set back to zero, because the boss call may already have counted.
    refreshes = 0;
    PassQuestFunction::AddProgress(Q::MONSTER, 1);
    EXPECT_EQ(PassQuestFunction::GetProgress(0, 4), 50);
    // Step 5 already holds 500 against a goal of 50, so a call that moved on as far as possible
    // would end on step 6 here.
    EXPECT_EQ(Pass(0).nowStep, 5) << "one step a call";
    EXPECT_EQ(Pass(2).nowStep, 2);
    EXPECT_GT(refreshes, 0);
    PassQuestFunction::AddProgress(Q::MONSTER, 1);
    EXPECT_EQ(Pass(0).nowStep, 6) << "the next call moves the next step";

    refreshes = 0;
    // The current steps want monsters and bosses, and the remaining pass has no rows, so nothing
    // matches a stage.
    PassQuestFunction::AddProgress(Q::STAGE, 100);
    EXPECT_EQ(refreshes, 0) << "no current step of that type: nothing refreshes";

    // One past the last step marks a finished pass. Its counting goes to step 30 and nowStep stays
    // put.
    Pass(0).nowStep = 31;
    const int32_t last = PassQuestFunction::GetProgress(0, 30);
    PassQuestFunction::AddProgress(Q::MONSTER, 3);
    EXPECT_EQ(PassQuestFunction::GetProgress(0, 30), last + 3) << "a done pass still counts on its last step";
    EXPECT_EQ(Pass(0).nowStep, 31);
}

TEST_F(PassQuestFunctionTest, UpgradeStepsFollowTheLevelsOnlyWhenAsked) {
    Track("PASQ", Q::ATTACK, 5);
    // Goals stay at 5 per step, so step 3 wants 15 hp and step 4 wants 20 critical damage.
    PassQuestFunction::info["PASQ000003"].type = Q::HP;
    PassQuestFunction::info["PASQ000004"].type = Q::CRIDAMAGE;
    NewUserInfo& user = Data::pbData.newUserInfo;
    user.upgradeAttackDamage = 12;
    user.upgradeLife = 14;
    user.upgradeCriticalDamage = 3;
    // The pop-up's redraw runs this again after each change, moving over every step the levels meet.
    PassPopup::RefreshAction = [] { PassQuestFunction::SettingProgress(0); };
    // The callback calls back into this function, so the chain must end by itself: it does once a
    // step is not met and nothing changes.
    PassQuestFunction::SettingProgress(0);
    EXPECT_EQ(Pass(0).nowStep, 3) << "attack 5 and 10 met, hp 15 not";
    // The level itself is stored as progress, not an amount added to it, and it is stored even
    // though the step is not met.
    EXPECT_EQ(PassQuestFunction::GetProgress(0, 3), 14);
}

TEST_F(PassQuestFunctionTest, StatesTurnPendingWhenReadAndPremiumCoversEarlierSteps) {
    Track("PASK", Q::MONSTER, 10);
    Pass(2).nowStep = 13;  // 12 steps done
    EXPECT_EQ(PassQuestFunction::GetPremiumState(2, 1), State::LOCK);
    // Asking for a state can write to the save; a locked track is the case where it must not.
    EXPECT_TRUE(Pass(2).premiumState.empty()) << "a locked track is not written";
    Pass(2).isPremium = true;
    int pending = 0;
    // Each read turns a finished step into a pending one in the save. The comparison adds 1 for
    // each, and the size check below relies on these reads having grown the list to 30.
    for (int step = 1; step <= 30; ++step) pending += PassQuestFunction::GetPremiumState(2, step) == State::PENDING;
    EXPECT_EQ(pending, 12);
    EXPECT_EQ(PassQuestFunction::GetFreeState(2, 13), State::YET);
    EXPECT_EQ(Pass(2).premiumState.size(), 30u);
}

TEST_F(PassQuestFunctionTest, ClaimsPayOncePerRewardAndClaimAllPaysEveryType) {
    Track("PASQ", Q::MONSTER, 10);
    PassQuestFunction::info["PASQ000002"].rewardType = 4;  // neither bones nor meat: paid as bones
    PassQuestFunction::info["PASQ000002"].rewardValue = 7;
    // Steps 1 to 3 are done, so each track has three rewards to claim.
    Pass(0).nowStep = 4;
    Pass(0).isPremium = true;
    NewUserInfo& user = Data::pbData.newUserInfo;
    const int64_t gold = user.gold;
    const int64_t meat = user.diamond;

    // A claim returns pairs of reward type and amount; an empty list means that nothing was paid.
    EXPECT_EQ(PassQuestFunction::Claim(0, 1, false), (std::vector<PassQuestFunction::Paid>{{0, 100}}));
    EXPECT_TRUE(PassQuestFunction::Claim(0, 1, false).empty()) << "claimed already";
    EXPECT_TRUE(PassQuestFunction::Claim(0, 5, false).empty()) << "not reached";
    EXPECT_EQ(user.gold, gold + 100);

    // Left: free steps 2 (type 4, 7) and 3 (100 bones), premium steps 1 to 3 (10 meat each).
    EXPECT_EQ(PassQuestFunction::ClaimAll(0), (std::vector<PassQuestFunction::Paid>{{0, 107}, {1, 30}}));
    // The 100 claimed singly plus these 107.
    EXPECT_EQ(user.gold, gold + 207);
    EXPECT_EQ(user.diamond, meat + 30);
    EXPECT_EQ(PassQuestFunction::GetFreeState(0, 2), State::COMPLETE);
    EXPECT_EQ(PassQuestFunction::GetPremiumState(0, 3), State::COMPLETE);
    EXPECT_TRUE(PassQuestFunction::ClaimAll(0).empty());
}
}  // namespace
