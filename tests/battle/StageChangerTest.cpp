/*
 * Checks how the game speed is settled from three competing values, how the double-speed switch
 * and its timed period behave, and what an upgrade costs at a given level. The speed tests write
 * the arbiter's fields and step frames until the result shows in the manager and the engine clock.
 * The cost test needs no scene, just a set of tables.
 */
#include <gtest/gtest.h>

#include "backend/ServerManager.h"
#include "battle/X2Panel.h"
#include "data/DBManager.h"
#include "engine/core/Time.h"
#include "tests/battle/ManagerFixture.h"
#include "ui/Game_panel.h"

namespace {
class StageChangerTest : public ManagerFixture {};
}  // namespace

TEST_F(StageChangerTest, TesterBeatsForcedWhichBeatsTheGamesRequest) {
    // On its first frame the arbiter copies the manager's value into its request, which would
    // overwrite the first case's request.
    Step();
    struct Case {
        float request, forced, tester, expected;
    };
    // -1 marks a value as not set. A forced 1.0 still beats a request of 0.3, so normal speed
    // counts as a real value.
    for (const Case c : {Case{1.0f, -1, -1, 1.0f}, Case{0.5f, -1, -1, 0.5f}, Case{0.5f, 1.5f, -1, 1.5f},
                         Case{0.3f, 1.0f, -1, 1.0f}, Case{0.3f, 1.5f, 2.0f, 2.0f}, Case{1.0f, -1, 2.0f, 2.0f}}) {
        arbiter->timescale = c.request;
        arbiter->forcetimescale = c.forced;
        arbiter->testertimescale = c.tester;
        Step(2);  // the arbiter and the loop run in either order: within two frames it reaches the engine
        EXPECT_FLOAT_EQ(manager->timescale, c.expected) << c.request << " " << c.forced << " " << c.tester;
        EXPECT_FLOAT_EQ(Time::timeScale(), c.expected);
    }
}

TEST_F(StageChangerTest, TakesTheManagersValueOnItsFirstFrame) {
    manager->timescale = 1.0f;
    EXPECT_FLOAT_EQ(arbiter->timescale, -1);
    Step();
    EXPECT_FLOAT_EQ(arbiter->timescale, 1.0f);
}

TEST_F(StageChangerTest, TheX2SwitchAndItsPeriod) {
    Step();
    // The switch is static and could still hold what an earlier test left.
    Game_panel::isX2 = false;
    Data::pbData.newUserInfo.isPuppyclub = true;
    X2Panel::OnClickX2();
    EXPECT_TRUE(Game_panel::isX2) << "a subscriber toggles without an offer";
    X2Panel::OnClickX2();
    EXPECT_FALSE(Game_panel::isX2);

    Data::pbData.newUserInfo.isPuppyclub = false;
    Data::pbData.newUserInfo.x2endtime = 0;
    EXPECT_FALSE(X2Panel::IsPeriod());
    // Granting the period also turns the switch on, without a separate click.
    X2Panel::GrantPeriod();
    EXPECT_TRUE(Game_panel::isX2);
    EXPECT_TRUE(X2Panel::IsPeriod());
    EXPECT_EQ(Data::pbData.newUserInfo.x2endtime,
              ServerManager::ServerTime().Ticks() + TimeSpan::FromMinutes(5).Ticks());
    X2Panel::ChangeSpeedForce(1.5f);
    EXPECT_FLOAT_EQ(arbiter->forcetimescale, 1.5f);
}

TEST(StageChangerUpgradeCost, SegmentsMinimumAndCap) {
    DBManager tables;
    tables.upgradeAttackDamageMax = 100;
    // Three boundaries enclose two segments, with one multiple each. The cost is (a * a + level *
    // multiple) * 0.05 rounded down, where a is level + 1. Level 9 still uses 2, level 10 already
    // uses 40.
    tables.upgradeCostInfo.adCostBoundary = {0, 10, 50};
    tables.upgradeCostInfo.adCostMultiple = {2, 40};
    struct Case {
        int index, level;
        int64_t cost;
    };
    const Case cases[] = {
        {0, 0, 1},     // a = 1: (1 + 0) * 0.05 floors to 0, raised to the minimum of 1
        {0, 9, 5},     // a = 10: (100 + 18) * 0.05 = 5.9
        {0, 10, 26},   // a = 11, second segment: (121 + 400) * 0.05 = 26.05
        {0, 60, 306},  // a = 61 past the last boundary: the last segment, (3721 + 2400) * 0.05 = 306.05
        {0, 100, 0},   // a = 101 is above the cap
        {7, 1, 0},     // no such upgrade
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StageChanger::GetUpgradeCost(c.index, c.level), c.cost) << c.index << " " << c.level;
    }
}
