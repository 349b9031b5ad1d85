/*
 * Checks the upgrade box inside the open walk: its texts, its price test and the aim it sizes.
 * Setup writes the texts at once from the player's dig level, while the aim, the button and the
 * buy flag follow on the next frame. The rows come from the fixture's table, which jumps from
 * level 3 to 10.
 */
#include <gtest/gtest.h>

#include "tests/minigames/WalkFixture.h"

namespace {
class WalkUpgradeTest : public WalkFixture {
protected:
    WalkUpgrade& Box(WalkPanel& walk) { return *walk.gameObject().GetComponentInChildren<WalkUpgrade>(); }
};

TEST_F(WalkUpgradeTest, TheBoxShowsTheClampedLevelAndSizesTheAimAFrameLater) {
    struct Case {
        int digLevel;
        const char* title;
        const char* now;
        const char* next;
        const char* price;
        float side;
    };
    // The side is 250 times the level's value, so 1.5 gives 375 and 1.9 gives 475. Level 0 reads
    // as 1 and 14 as 10.
    const Case cases[] = {
        {0, "Aim Range LV.1", "100%", "110%", "5,000", 250},
        {2, "Aim Range LV.2", "150%", "160%", "11,000", 375},
        {14, "Aim Range LV.10", "190%", "MAX", "MAX", 475},
    };
    WalkPanel& walk = Open();
    WalkUpgrade& box = Box(walk);
    for (const Case& c : cases) {
        user().digLevel = c.digLevel;
        box.Setup();
        EXPECT_EQ(box.title->text->text, c.title);
        EXPECT_EQ(box.nowValue->text->text, c.now);
        EXPECT_EQ(box.nextValue->text->text, c.next);
        EXPECT_EQ(box.priceText->text->text, c.price);
        Step();
        EXPECT_FLOAT_EQ(walk.aimRect->sizeDelta.x, c.side) << c.digLevel;
        EXPECT_FLOAT_EQ(walk.aimRect->sizeDelta.y, c.side) << c.digLevel;
    }
}

TEST_F(WalkUpgradeTest, ExactlyThePriceBuysTheNextLevelAndTheLastLevelSellsNothing) {
    user().digLevel = 1;
    WalkPanel& walk = Open();
    WalkUpgrade& box = Box(walk);
    user().gold = 4999;
    // The buy flag is refreshed by the frame, so new gold needs a Step before the press.
    Step();
    EXPECT_FALSE(box.isbuy);
    box._OnClickUpgrade();
    EXPECT_EQ(user().digLevel, 1);
    EXPECT_EQ(box.enforceBtn->GetComponent<Image>()->sprite, box.enforceBtnSprite[0]);

    user().gold = 5000;
    Step();
    ASSERT_TRUE(box.isbuy);
    EXPECT_EQ(box.enforceBtn->GetComponent<Image>()->sprite, box.enforceBtnSprite[1]);
    box._OnClickUpgrade();
    EXPECT_EQ(user().gold, 0);
    EXPECT_EQ(user().digLevel, 2);
    Step();
    EXPECT_FLOAT_EQ(walk.aimRect->sizeDelta.x, 375);

    user().digLevel = 10;
    user().gold = 1'000'000;
    // The level was set by hand, so the box has to read its row again.
    box.Setup();
    Step();
    EXPECT_FALSE(box.isbuy);
    box._OnClickUpgrade();
    EXPECT_EQ(user().digLevel, 10);
    EXPECT_EQ(user().gold, 1'000'000);
}
}  // namespace
