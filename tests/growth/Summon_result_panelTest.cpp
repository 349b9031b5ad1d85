/*
 * Drives the summon result panel through pulls made on the Puppy card and checks what the player
 * would see and what the save loses. A test sets diamonds, tickets and odds in the save first,
 * makes a pull, then steps game time and reads the panel. The reveal runs over many frames, so
 * checks made too early see it unfinished and a second pull is refused until it ends.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/growth/ShopFixture.h"
#include "ui/Item_Object.h"

namespace {
class Summon_result_panelTest : public ShopFixture {
protected:
    // Counts cells by their own active flag, so the result doesn't depend on whether the panel
    // around them is shown.
    int ShownCells() const {
        int shown = 0;
        for (const ObjectRef<Item_Object>& cell : result->item_object_list) shown += cell->gameObject().activeSelf();
        return shown;
    }
};

TEST_F(Summon_result_panelTest, SkippedEffectsRevealTheCellsAtOnceOneEveryFiftiethOfASecond) {
    user().isSummonSkip = true;
    user().diamond = 500;
    // All the weight is on one grade, so the pull is certain to give A and the start animation
    // stays out of the way.
    SetOdds({0, 0, 1, 0, 0});
    Card(SummonManager::Puppy).On_Click_summon(New_summon_object::SmallPull);
    ASSERT_TRUE(Summon_result_panel::IsOpen());
    EXPECT_FALSE(result->animation_start_panel->activeSelf()) << "a best grade of A plays no start";
    EXPECT_TRUE(Summon_result_panel::isShowRoutine);
    // Eleven cells, 0.05 s apart, then half a second more.
    const struct {
        double at;
        int cells;
        bool revealing;
    } moments[] = {{0.02, 1, true}, {0.27, 6, true}, {0.52, 11, true}, {0.98, 11, true}, {1.1, 11, false}};
    double stepped = 0;
    for (const auto& moment : moments) {
        // The moments count from the pull while StepSeconds takes a duration, so only the
        // difference is stepped, such as 0.27 - 0.02 = 0.25.
        StepSeconds(moment.at - stepped);
        stepped = moment.at;
        EXPECT_EQ(ShownCells(), moment.cells) << moment.at;
        EXPECT_EQ(Summon_result_panel::isShowRoutine, moment.revealing) << moment.at;
    }
    // Shown while the camera is the summon camera; closing gives the main one back.
    EXPECT_TRUE(result->summon_camera->activeSelf());
    result->Set_Visible_panel(0);
    EXPECT_FALSE(result->summon_camera->activeSelf());
    EXPECT_FALSE(Summon_result_panel::IsOpen());
}

TEST_F(Summon_result_panelTest, AnSPullPlaysItsStartEvenWithEffectsSkippedAndRevealsWhenItEnds) {
    user().isSummonSkip = true;
    user().diamond = 500;
    SetOdds({0, 0, 0, 1, 0});
    Card(SummonManager::Puppy).On_Click_summon(New_summon_object::SmallPull);
    ASSERT_TRUE(result->animation_start_panel->activeSelf());
    EXPECT_EQ(result->summon_start_spine_graphic->CurrentAnimationName(), "gamble_S");
    EXPECT_FALSE(result->listPanel->activeSelf());
    StepSeconds(3.1);
    EXPECT_FALSE(result->animation_start_panel->activeSelf());
    EXPECT_TRUE(result->listPanel->activeSelf());
    EXPECT_GT(ShownCells(), 0);
}

TEST_F(Summon_result_panelTest, TheSkipToggleIsSavedAndAutomaticModeTurnsItOn) {
    user().diamond = 500;
    Card(SummonManager::Puppy).On_Click_summon(New_summon_object::SmallPull);
    ASSERT_FALSE(result->summon_effect_toggle->isOn());
    result->summon_effect_toggle->SetIsOn(true);
    EXPECT_TRUE(user().isSummonSkip);
    // Turned off again so that the check after automatic mode can only pass if automatic mode
    // itself turned it on.
    result->summon_effect_toggle->SetIsOn(false);
    EXPECT_FALSE(user().isSummonSkip);
    result->automatic_toggle->SetIsOn(true);
    EXPECT_TRUE(result->summon_effect_toggle->isOn());
    EXPECT_TRUE(user().isSummonSkip);
}

TEST_F(Summon_result_panelTest, AutomaticModePullsTicketsThenLargePullsWhileAffordableThenStops) {
    user().isSummonSkip = true;
    user().summonTicketList[0] = 45;
    user().diamond = 3200;
    SetOdds({1, 0, 0, 0, 0});
    Card(SummonManager::Puppy).On_Click_summon(New_summon_object::TicketPull);
    result->automatic_toggle->SetIsOn(true);
    // The first pull was made before the loop, so its size is recorded here.
    std::vector<std::size_t> batches = {result->summon_info_list.size()};
    int seen = result->batchCount;
    // The frame limit ends the test with a failed check if automatic mode never stops.
    for (int frame = 0; frame < 60 * 30 && result->automatic_toggle->isOn(); ++frame) {
        Step();
        // A new batch is noticed by batchCount, not by size, because the two pulls of 35 in a row
        // would look like one.
        if (result->batchCount != seen) {
            seen = result->batchCount;
            batches.push_back(result->summon_info_list.size());
        }
    }
    EXPECT_FALSE(result->automatic_toggle->isOn());
    // 45 tickets go as 40 and then the remaining 5. Each pull of 35 costs 1500 diamonds, so 3200
    // pays for two and leaves 200, too little for a third.
    EXPECT_EQ(batches, (std::vector<std::size_t>{40, 5, 35, 35}));
    EXPECT_EQ(user().diamond, 200);
    EXPECT_EQ(user().summonTicketList[0], 0);
}

TEST_F(Summon_result_panelTest, ARepeatDuringTheRevealIsIgnoredAndAShortOneSpendsNothing) {
    user().isSummonSkip = true;
    user().diamond = 1000;
    Card(SummonManager::Puppy).On_Click_summon(New_summon_object::SmallPull);
    result->On_Click_summon(New_summon_object::SmallPull);
    EXPECT_EQ(user().diamond, 500) << "ignored while revealing";
    // Eleven cells need about one second to reveal, so 1.2 s is enough for the next pull to be
    // accepted.
    StepSeconds(1.2);
    result->On_Click_summon(New_summon_object::SmallPull);
    EXPECT_EQ(user().diamond, 0);
    // Two accepted pulls of eleven give 22; the ignored one added nothing.
    EXPECT_EQ(user().summonExpList[0], 22);
    StepSeconds(1.2);
    result->On_Click_summon(New_summon_object::TicketPull);
    EXPECT_EQ(ErrorMessage(), "You have no ticket");
    EXPECT_EQ(user().summonExpList[0], 22);
}
}  // namespace
