#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/skills/SkillScreenFixture.h"
#include "ui/AlarmRed.h"

// Equipping on the skill screen: a skill picked from its details goes into the first open slot or waits for a
// slot tap; a slot picked first waits for a card tap. Every equip and unequip goes through the skill manager,
// which writes the preset and saves, and restarts the stage.
namespace {
class SkillScreenMountTest : public SkillScreenFixture {
protected:
    // The details of the card's skill, then its equip button.
    void EquipFromDetails(int row) {
        ASSERT_TRUE(TapOn(Card(row)));
        ASSERT_TRUE(InfoShown());
        ASSERT_TRUE(TapOn(*panel->mountButton));
    }
    void ExpectBase() const {
        EXPECT_FALSE(Mounting());
        EXPECT_EQ(panel->currentSelectSkillIndex, -1);
        EXPECT_EQ(panel->currentSelectSkillSlot, -1);
        EXPECT_EQ(panel->currentSelectSkillObject.Get(), nullptr);
        EXPECT_FALSE(panel->skillMountModePanel->activeSelf());
        EXPECT_TRUE(panel->upgradeBulkImage->gameObject().activeSelf());
        for (int slot = 0; slot < 5; ++slot) EXPECT_FALSE(Cell(slot).selectObject->activeSelf()) << slot;
    }
    bool Tagged(int row) const { return Card(row).isUsingImage->gameObject().activeSelf(); }
    void UnequipFromDetails() {
        EquipFromDetails(2);
        EXPECT_FALSE(InfoShown());
    }
    void UnequipFromCell() { ASSERT_TRUE(TapOn(*Cell(1).unequipButton)); }
};
}  // namespace

// The slot cells draw their state: a held skill's grade frame and icon, the empty symbol and red dot of an open
// slot, the lock and opening stage of a locked one.
TEST_F(SkillScreenMountTest, SlotCellsShowTheirSkillTheirOpeningOrTheirLock) {
    Open({100, -1, -1, -1, 200});
    const Skill_slot_object& held = Cell(0);
    EXPECT_EQ(held.SkillIndex, 100);
    EXPECT_TRUE(held.slotImage->gameObject().activeSelf());
    EXPECT_EQ(held.slotImage->skin, "b");
    EXPECT_EQ(held.slotImage->CurrentAnimationName(0), "start");
    EXPECT_EQ(held.skillImage->sprite, "skillSpriteList_2");
    EXPECT_EQ(held.skillImage->rectTransform().sizeDelta, Vector2(144.0f, 144.0f));
    EXPECT_FALSE(held.alarmSpine->activeSelf());
    StepSeconds(0.6);
    EXPECT_EQ(held.slotImage->CurrentAnimationName(0), "idle") << "the opening gives way to the idle";

    const Skill_slot_object& open = Cell(1);
    EXPECT_EQ(open.SkillIndex, -1);
    EXPECT_FALSE(open.slotImage->gameObject().activeSelf());
    EXPECT_EQ(open.skillImage->sprite, open.statusSpriteList[1]);
    EXPECT_TRUE(open.alarmSpine->activeSelf());
    EXPECT_EQ(TextOf(open.levelConditionText), "");

    const Skill_slot_object& locked = Cell(4);
    EXPECT_TRUE(locked.IsLockedSlot());
    EXPECT_EQ(locked.shadowImage->sprite, locked.slotSpriteList[0]);
    EXPECT_EQ(locked.skillImage->sprite, locked.statusSpriteList[0]);
    EXPECT_FALSE(locked.slotImage->gameObject().activeSelf()) << "its skill is not drawn";
    EXPECT_FALSE(locked.alarmSpine->activeSelf());
    EXPECT_EQ(TextOf(locked.levelConditionText), "STAGE 3 - 1\nOPEN");
}

// A skill picked from its details goes into the first empty slot at once when that slot is open, and the
// screen is back in base mode; one restart, the preset saved.
TEST_F(SkillScreenMountTest, APickedSkillGoesIntoTheFirstOpenSlot) {
    Open({0, -1, -1, -1, -1});
    EquipFromDetails(2);
    EXPECT_FALSE(InfoShown());
    ExpectBase();
    EXPECT_EQ(Preset(), (std::vector<int>{0, 100, -1, -1, -1}));
    EXPECT_EQ(skills->slotIndexList, (std::vector<int>{0, 100, -1, -1, -1}));
    EXPECT_EQ(Cell(1).SkillIndex, 100);
    EXPECT_TRUE(Tagged(2));
    EXPECT_EQ(TextOf(Card(2).isUsingText), "Using") << "the picked card had a quick refresh";
    EXPECT_EQ(Restarts(), 1);
    EXPECT_NE(Saved().find("\"skillIndexList\":[0,100,-1,-1,-1]"), std::string::npos) << Saved();
}

// With every open slot full the pick waits: the cover blocks the cards, the frame marks the picked card with
// its level, a locked slot ignores the tap, and an open slot's skill is replaced (removed first, then the pick
// put in: two restarts).
TEST_F(SkillScreenMountTest, WithTheOpenSlotsFullThePickWaitsForASlotAndReplacesItsSkill) {
    Open({0, 100, 200, -1, -1});
    EquipFromDetails(1);
    ASSERT_TRUE(Mounting());
    EXPECT_EQ(panel->currentSelectSkillIndex, 1);
    EXPECT_TRUE(panel->skillMountCoverPanel->activeSelf());
    EXPECT_TRUE(panel->punchHole->activeSelf());
    EXPECT_EQ(RectTransform::Of(*panel->punchHole).position(), Card(1).rectTransform().position());
    EXPECT_EQ(TextOf(panel->punchHoleText), "3");
    EXPECT_FALSE(panel->upgradeBulkImage->gameObject().activeSelf());
    EXPECT_TRUE(panel->skillMountCancelButton->gameObject().activeSelf());
    for (int slot = 0; slot < 5; ++slot)
        EXPECT_EQ(Cell(slot).selectObject->activeSelf(), slot < 3) << "only open slots light, " << slot;
    EXPECT_EQ(Restarts(), 0);

    EXPECT_FALSE(TapOn(Card(0))) << "the cover takes the tap";
    TapOn(Cell(3));
    EXPECT_TRUE(Mounting()) << "a locked slot ignores the tap";
    EXPECT_EQ(Saved(), "");

    ASSERT_TRUE(TapOn(Cell(1)));
    ExpectBase();
    EXPECT_EQ(Preset(), (std::vector<int>{0, 1, 200, -1, -1}));
    EXPECT_EQ(Cell(1).SkillIndex, 1);
    EXPECT_FALSE(Tagged(2)) << "the replaced skill's card loses its tag";
    EXPECT_TRUE(Tagged(1));
    EXPECT_EQ(Restarts(), 2);
}

// A slot picked first waits for a card: only owned cards that are not equipped take it; other cards and every
// slot are ignored.
TEST_F(SkillScreenMountTest, AnOpenSlotPickedFirstTakesAnOwnedCardThatIsNotEquipped) {
    Open({0, -1, -1, -1, -1});
    AlarmRed::alarmChange = false;
    ASSERT_TRUE(TapOn(Cell(2)));
    ASSERT_TRUE(Mounting());
    EXPECT_FALSE(AlarmRed::alarmChange) << "picking a slot runs no red-dot pass";
    EXPECT_EQ(panel->currentSelectSkillSlot, 2);
    EXPECT_FALSE(panel->skillMountCoverPanel->activeSelf()) << "the cards stay tappable";
    for (int slot = 0; slot < 5; ++slot) EXPECT_EQ(Cell(slot).selectObject->activeSelf(), slot == 2) << slot;

    for (int ignored : {3, 0}) {
        TapOn(Card(ignored));
        EXPECT_TRUE(Mounting()) << "card " << ignored;
    }
    TapOn(Cell(1));
    EXPECT_TRUE(Mounting()) << "a slot tap waits for a card";
    EXPECT_EQ(Restarts(), 0);
    EXPECT_EQ(Saved(), "");

    ASSERT_TRUE(TapOn(Card(2)));
    EXPECT_TRUE(AlarmRed::alarmChange) << "the equip runs one";
    ExpectBase();
    EXPECT_FALSE(InfoShown());
    EXPECT_EQ(Preset(), (std::vector<int>{0, -1, 100, -1, -1}));
    EXPECT_EQ(Cell(2).SkillIndex, 100);
    EXPECT_TRUE(Tagged(2));
    EXPECT_EQ(Restarts(), 1);
}

// Cancel leaves mount mode with nothing picked; locked slots take no tap in either mode; a slot holding a skill
// shows its details in base mode.
TEST_F(SkillScreenMountTest, CancelLockedSlotsAndHeldSlots) {
    Open({0, 100, 200, -1, -1});
    TapOn(Cell(4));
    EXPECT_FALSE(Mounting());
    EXPECT_FALSE(InfoShown());

    EquipFromDetails(1);
    ASSERT_TRUE(Mounting());
    ASSERT_TRUE(TapOn(*panel->skillMountCancelButton));
    ExpectBase();
    EXPECT_EQ(Preset(), (std::vector<int>{0, 100, 200, -1, -1}));

    ASSERT_TRUE(TapOn(Cell(2)));
    EXPECT_TRUE(InfoShown());
    EXPECT_EQ(panel->currentSelectSkillObject.Get(), &Card(4));
    EXPECT_NE(TextOf(panel->levelInfoText).find("Aim Shot"), std::string::npos);
    EXPECT_EQ(Restarts(), 0);
    EXPECT_EQ(Saved(), "");
}

// An equipped skill leaves its slot by its details' button or the cell's own unequip button: one restart each.
TEST_F(SkillScreenMountTest, UnequippingEmptiesTheSlot) {
    struct Case {
        const char* how;
        std::function<void()> unequip;
    };
    const Case cases[] = {
        {"details", [this] { UnequipFromDetails(); }},
        {"cell button", [this] { UnequipFromCell(); }},
    };
    Open({0, 100, -1, -1, -1});
    int restarts = 0;
    for (const Case& c : cases) {
        c.unequip();
        EXPECT_EQ(Cell(1).SkillIndex, -1) << c.how;
        EXPECT_TRUE(Cell(1).alarmSpine->activeSelf()) << c.how;
        EXPECT_FALSE(Tagged(2)) << c.how;
        EXPECT_EQ(Preset(), (std::vector<int>{0, -1, -1, -1, -1})) << c.how;
        EXPECT_EQ(Restarts(), ++restarts) << c.how;
        EXPECT_FALSE(Mounting()) << c.how;
        // Back into slot 1 for the next way.
        skills->ChangeSkillSlot(0, 1, 100, false);
        panel->InitializePanel();
    }
}

// The HUD shows a skill the player has not activated as an empty slot; an equip into another slot keeps its
// id in the preset.
TEST_F(SkillScreenMountTest, AnEquipKeepsTheIdOfASkillNotActivated) {
    Owned(2).isActivated = 0;
    Open({0, 100, -1, -1, -1});
    EXPECT_EQ(Cell(1).SkillIndex, -1) << "shown empty";
    ASSERT_TRUE(TapOn(Cell(2)));
    ASSERT_TRUE(TapOn(Card(1)));
    EXPECT_EQ(Preset(), (std::vector<int>{0, 100, 1, -1, -1}));
    EXPECT_NE(Saved().find("\"skillIndexList\":[0,100,1,-1,-1]"), std::string::npos) << Saved();
}
