/*
 * Tests one stat row of the profile pop-up, created on its own without the pop-up around it.
 * Pointer events are invoked directly and time is advanced by hand, so the repeat timing of a held
 * button can be measured in frames. The shared player record supplies points and levels and
 * receives the spending, and ProfilePanel counts the refreshes the row asks for.
 */
#include <string>
#include <vector>

#include "data/DBManager.h"
#include "data/Data.h"
#include "engine/core/Engine.h"
#include "social/ProfilePanel.h"
#include "social/ProfileUpgradeObject.h"
#include "tests/ui/HudFixture.h"

namespace {
class ProfileUpgradeObjectTest : public HudFixture {
protected:
    void SetUp() override {
        HudFixture::SetUp();
        // Also reset before the test, because the refresh count is compared with an exact total.
        ProfilePanel::ResetForTests();
    }
    void TearDown() override {
        ProfilePanel::ResetForTests();
        HudFixture::TearDown();
    }
    ProfileUpgradeObject& Row(int slot) {
        ProfileUpgradeObject& row = ProfileUpgradeObject::Create(GameObject::Create("rows"), slot);
        // Fills the texts and the button from the player record, so a test must set points and
        // levels before it calls Row.
        row.InitObject();
        return row;
    }
    static std::string Shown(const ObjectRef<TextMeshPro_OutlineObject>& widget) { return widget->text->text; }
    NewUserInfo& user() { return Data::pbData.newUserInfo; }
};

// Five points held down: one at once, one at 0.3 s, then one every 0.1 s until none is left.
TEST_F(ProfileUpgradeObjectTest, HoldingSpendsAtOnceThenAfterAPauseThenQuickly) {
    user().userStatPoint = 5;
    user().userStatAttackDamage = 0;
    ProfileUpgradeObject& row = Row(0);
    // At 0.01 s a frame, frame 30 is 0.3 s after the press.
    constexpr double Frame = 0.01;
    // The first point goes inside this call, before the loop starts. That is why five spent points
    // give only four recorded frames.
    row.upgradeButton->onPointerDown.Invoke();
    std::vector<int> spentAtFrame;
    for (int frame = 1; frame <= 80; ++frame) {
        const int before = user().userStatPoint;
        Engine::Step(Frame);
        if (user().userStatPoint != before) spentAtFrame.push_back(frame);
    }
    EXPECT_EQ(user().userStatPoint, 0);
    EXPECT_EQ(user().userStatAttackDamage, 5);
    ASSERT_EQ(spentAtFrame.size(), 4u);
    const int expected[] = {30, 40, 50, 60};
    // One frame of tolerance, since added-up fractions of a second may cross a threshold a frame
    // early or late.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(spentAtFrame[i], expected[i], 1) << i;
    // Out of points: the hold ended by itself and the button is greyed.
    EXPECT_FALSE(row.isClickUpgrade);
    EXPECT_FALSE(row.upgradeButton->interactable);
    EXPECT_EQ(row.upgradeButton->gameObject().GetComponent<Image>()->sprite, row.buttonSprites[1]);
    // One refresh for each point spent, the immediate one included.
    EXPECT_EQ(ProfilePanel::refreshes, 5);
}

TEST_F(ProfileUpgradeObjectTest, AReleaseStopsTheRepeatsAndAPressWithoutPointsSpendsNothing) {
    user().userStatPoint = 5;
    ProfileUpgradeObject& row = Row(2);
    row.upgradeButton->onPointerDown.Invoke();
    // Still inside the 0.3 s pause, so only the point taken by the press itself is gone. The 3 s
    // after the release would bring many repeats if the hold went on.
    Engine::Step(0.2);
    row.upgradeButton->onPointerUp.Invoke();
    for (int i = 0; i < 30; ++i) Engine::Step(0.1);
    EXPECT_EQ(user().userStatLife, 1);
    EXPECT_EQ(user().userStatPoint, 4);

    user().userStatPoint = 0;
    // The row is refreshed by hand because the points were changed behind its back.
    row.InitObject();
    row.upgradeButton->onPointerDown.Invoke();
    EXPECT_EQ(user().userStatLife, 1);
    EXPECT_FALSE(row.isClickUpgrade);
}

TEST_F(ProfileUpgradeObjectTest, RowsShowTheirValuesAndTheCappedStatsStopAtTheirCap) {
    struct Case {
        int slot, level;
        std::string before, after, caption;
        bool usable;
    };
    // Slots 0 and 2 gain 5 a level, so level 3 shows 15 and then 20. Slot 1 gains 0.05% and slots
    // 3 and 4 gain 0.1%. At the cap of 200 the row still shows the next value, 20.1%, but its
    // caption changes and the button is off. The trailing spaces are part of the texts.
    const Case cases[] = {
        {0, 3, "15 ", "20 ", "+1", true},
        {1, 2, "0.1%", "0.15%", "+1", true},
        {2, 0, "0 ", "5 ", "+1", true},
        {3, 199, "19.9% ", "20.0% ", "+1", true},
        {3, 200, "20.0% ", "20.1% ", "Complete", false},
        {4, 150, "15.0% ", "15.1% ", "+1", true},
    };
    const DBManager store;
    // The cases at 199 and 200 only straddle the cap while it is 200, so another value stops the
    // test here.
    ASSERT_EQ(store.statCooldownMax, 200);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.slot) + " at " + std::to_string(c.level));
        user().userStatPoint = 3;
        // Every stat gets the same level, so the case need not know which stat its slot stands
        // for.
        user().userStatAttackDamage = user().userStatCriticalDamage = user().userStatLife = c.level;
        user().userStatCooldown = user().userStatMoveSpeed = c.level;
        ProfileUpgradeObject& row = Row(c.slot);
        EXPECT_EQ(Shown(row.beforeText), c.before);
        EXPECT_EQ(Shown(row.afterText), c.after);
        EXPECT_EQ(Shown(row.buttonText), c.caption);
        EXPECT_EQ(row.upgradeButton->interactable, c.usable);
        EXPECT_NE(Shown(row.nameText).find("(+<color=#ff821e>" + std::to_string(c.level) + "</color>)"),
                  std::string::npos);
        // Press and release with no time in between spend exactly one point, or none at the cap.
        row.upgradeButton->onPointerDown.Invoke();
        row.upgradeButton->onPointerUp.Invoke();
        EXPECT_EQ(row.Level(), c.usable ? c.level + 1 : c.level);
        EXPECT_EQ(user().userStatPoint, c.usable ? 2 : 3);
    }
}
}  // namespace
