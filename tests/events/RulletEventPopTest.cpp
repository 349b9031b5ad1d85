/*
 * Checks the roulette pop-up from the HUD icon to the paid reward. A single reward with a chance
 * of 100 is installed, so the outcome of a draw is known and amounts can be compared exactly. The
 * tests set the spins held, click, and step frames until the wheel stops, since tickets and
 * rewards reach the save only then.
 */
#include <gtest/gtest.h>

#include <string>

#include "events/RulletChanceData.h"
#include "events/RulletEventPop.h"
#include "tests/events/EventShopFixture.h"
#include "ui/Game_panel.h"
#include "ui/PopupRef.h"
#include "ui/TextMeshPro_OutlineObject.h"

namespace {
class RulletEventPopTest : public EventShopFixture {
protected:
    void SetUp() override {
        EventShopFixture::SetUp();
        RulletChanceData boxes;
        boxes.idx = "RUL_006";
        boxes.rewardname = "Lucky Box";
        boxes.chance = 100;
        boxes.angle = 5;
        boxes.rewardtype = 22;
        boxes.equiptype = -1;
        boxes.value = 2;
        RulletChanceData::list = {boxes};
        // The chances stand in a list of their own beside the reward rows, so both are replaced
        // together.
        RulletChanceData::chanceList = {boxes.chance};
        Game_panel::Instance()->OnClickRoulettePopup();
        Step();
        pop = RulletEventPop::Instance();
        // A fatal failure in SetUp keeps the test body from running with a null pop.
        ASSERT_NE(pop, nullptr);
    }

    // Until the wheel has stopped and paid.
    void SpinOut() {
        // The bound of 300 steps turns a wheel that never stops into a failure instead of an
        // endless loop.
        for (int i = 0; i < 300 && pop->isSpinning; ++i) Step();
        ASSERT_FALSE(pop->isSpinning);
    }

    RulletEventPop* pop = nullptr;
};

TEST_F(RulletEventPopTest, TheHudIconShowsItOnTheTopLayer) {
    EXPECT_EQ(pop->state, PopupState::Show);
    EXPECT_EQ(pop->gameObject().parent(), &registry->topRect->gameObject());
}

TEST_F(RulletEventPopTest, TheButtonsFollowTheSpinsHeld) {
    User().rulletfreecount = 0;
    User().rulletcount = 9;
    Step();
    EXPECT_TRUE(pop->oneBtn->interactable);
    EXPECT_EQ(pop->oneBtnText->text->text, "1 times");
    EXPECT_FALSE(pop->tenBtn->interactable);
    EXPECT_EQ(pop->tenBtnText->text->text, "(9/10)");
    // Calls the handler directly, past the disabled button, so the handler's own count check is
    // what refuses.
    pop->_OnClickRullet(10);
    EXPECT_FALSE(pop->isSpinning) << "nine tickets spin no ten";

    User().rulletfreecount = 1;
    User().rulletcount = 10;
    Step();
    EXPECT_EQ(pop->oneBtnText->text->text, "1 free");
    EXPECT_TRUE(pop->tenBtn->interactable);
}

// The single spin uses the free spin first, then a ticket; a tap while the wheel turns takes nothing.
TEST_F(RulletEventPopTest, ASingleSpinTakesTheFreeSpinFirst) {
    User().rulletfreecount = 1;
    User().rulletcount = 3;
    // Starting from 1 free spin and 3 tickets, the first pass leaves 0 and 3, the second 0 and 2.
    const struct { int32_t free, tickets; } after[] = {{0, 3}, {0, 2}};
    for (const auto& expected : after) {
        pop->_OnClickRullet(1);
        ASSERT_TRUE(pop->isSpinning);
        Step();
        // Both taps land while the wheel turns; had either been accepted, the counts after SpinOut
        // would be lower.
        pop->_OnClickRullet(1);
        pop->_OnClickRullet(10);
        SpinOut();
        EXPECT_EQ(User().rulletfreecount, expected.free);
        EXPECT_EQ(User().rulletcount, expected.tickets);
    }
}

// A ten-spin pays its ten results and a million gold in one grant; a save while the wheel turns holds neither the
// tickets' spend nor the pay, so a kill then loses or repeats nothing.
TEST_F(RulletEventPopTest, ATenSpinGrantsOnceAndASaveMidSpinHoldsNeitherSide) {
    User().rulletfreecount = 0;
    User().rulletcount = 12;
    const int64_t gold = User().gold;
    const int32_t boxes = User().luckybox;
    pop->_OnClickRullet(10);
    // The ten results are drawn at the click, before the wheel has moved.
    EXPECT_EQ(pop->thisdata.size(), 10u);
    Step(60);
    ASSERT_TRUE(pop->isSpinning);
    // Saved by hand in mid-spin, so the text checked next is what a restart at this moment would
    // load.
    Data::SaveLocal();
    EXPECT_TRUE(Saved("\"rulletcount\":12"));
    EXPECT_TRUE(Saved("\"luckybox\":" + std::to_string(boxes)));

    SpinOut();
    EXPECT_EQ(User().rulletcount, 2);
    // Ten results of 2 boxes each.
    EXPECT_EQ(User().luckybox - boxes, 20);
    EXPECT_EQ(User().gold - gold, 1000000);
    EXPECT_TRUE(Saved("\"rulletcount\":2"));
    EXPECT_TRUE(RewardShown());
    // Many frames after the stop, to catch a grant that is repeated by a later update.
    Step(600);
    EXPECT_EQ(User().luckybox - boxes, 20) << "the grant runs once";
}

TEST_F(RulletEventPopTest, TheWheelStopsNearTheDrawnSector) {
    for (int spin = 0; spin < 5; ++spin) {
        // Each spin uses up the free one, so it is given back on every pass.
        User().rulletfreecount = 1;
        pop->_OnClickRullet(1);
        // The stop angle is already set at the click, before any frame runs. It is checked as a
        // range around the sector's angle of 5, and the wheel must then end on exactly that value.
        EXPECT_GE(pop->finalAngle, -5.0f);
        EXPECT_LE(pop->finalAngle, 14.0f);
        SpinOut();
        EXPECT_FLOAT_EQ(pop->wheel->localEulerAngles.z, pop->finalAngle);
    }
}
}  // namespace
