/*
 * Works the preset pop-up through its cards and compares the save and the live party with what
 * each tap should leave. A test writes a preset into the save, fetches its card, taps a slot and
 * then picks a unit; the tap comes first because it chooses the slot that the pick goes to. Preset
 * 0 is the one in use, so its picks reach the party and the stage, while picks on the others
 * change only the save until the active button is tapped.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/Main_Character.h"
#include "battle/Mate.h"
#include "battle/Sub_Character.h"
#include "growth/PartyInfoObject.h"
#include "growth/PresetPop.h"
#include "modes/Dungeon_panel.h"
#include "tests/growth/LibraryFixture.h"

namespace {
using Category = PartyInfoCategory;

class PresetPopTest : public LibraryFixture {
protected:
    void SetUp() override {
        LibraryFixture::SetUp();
        Data::pbData.newUserInfo.subSlotUnlockList = {true, true};
        for (int puppy = 1; puppy < Units; ++puppy) Own(puppy, 1, 0);
        for (auto& mate : Data::pbData.userMateList) mate.level = 1;
    }

    PartyInfoObject& Card(int preset) {
        PresetPop* pop = PresetPop::Get();
        // Show runs only while the pop-up is closed, so later calls in one test hand out cards of
        // the same open pop-up.
        if (!pop->gameObject().activeSelf()) pop->Show(50);
        return *pop->slotList[static_cast<std::size_t>(preset)].Get();
    }

    static PartySlotInfo& Stored(int preset) {
        // A reference into the save, not a copy: tests write a preset through it and later read
        // back what the card stored.
        return Data::pbData.newUserInfo.presetInfoList[static_cast<std::size_t>(preset)];
    }
};
}  // namespace

// On a preset not in use: picking the unit a slot holds empties it (never slot 0), picking one from another slot
// swaps them (never leaving slot 0 empty), picking a new one places it.
TEST_F(PresetPopTest, APickRemovesSwapsOrPlacesAndSlotZeroIsNeverLeftEmpty) {
    // The lists hold puppy indices by slot, with -1 for an empty slot. In "swap with slot 0", {0,
    // 2, -1} with slot 1 tapped and 0 picked gives {2, 0, -1}. In "main into an empty slot" the
    // same exchange would put -1 in slot 0, so nothing changes.
    struct Case {
        const char* what;
        std::vector<int32_t> before;
        int slot, pick;
        std::vector<int32_t> after;
    };
    const Case cases[] = {
        {"place", {0, -1, -1}, 1, 2, {0, 2, -1}},
        {"remove", {0, 2, -1}, 1, 2, {0, -1, -1}},
        {"remove from slot 0", {0, 2, -1}, 0, 0, {0, 2, -1}},
        {"swap", {0, 2, 3}, 1, 3, {0, 3, 2}},
        {"swap with slot 0", {0, 2, -1}, 1, 0, {2, 0, -1}},
        {"main into an empty slot", {0, -1, -1}, 2, 0, {0, -1, -1}},
        {"empty slot 0's unit elsewhere", {1, -1, -1}, 0, 4, {4, -1, -1}},
    };
    for (const Case& c : cases) {
        // Both lists are written anew for each case, so no case depends on the result of the one
        // before.
        Stored(1).puppyIndexList = c.before;
        Stored(1).mateIndexList = {1, 1, 1};
        PartyInfoObject& card = Card(1);
        // From the second case on, the pop-up is already open and its preset was just rewritten in
        // the save, so the card is set up again before the tap.
        card.InitPanel(true);
        // Read after InitPanel, so only saves made by the tap and the pick are counted.
        const int32_t version = Data::pbData.version;
        card._OnClickPuppySlot(c.slot);
        card.ChangeUnit(Category::Puppy, c.pick);
        EXPECT_EQ(Stored(1).puppyIndexList, c.after) << c.what;
        EXPECT_EQ(Stored(1).mateIndexList, (std::vector<int32_t>{1, 1, 1})) << c.what << ": mates stay";
        // Cases that change nothing make no statement about saving; the others must save exactly
        // once.
        if (c.after != c.before) {
            EXPECT_EQ(SavesSince(version), 1) << c.what << ": saved at once";
        }
    }
    EXPECT_EQ(Preset().puppyIndexList, (std::vector<int32_t>{0, -1, -1})) << "the party in use never changed";
    EXPECT_EQ(loop->Count("Restart_stage"), 0);
}

TEST_F(PresetPopTest, AMateSlotWaitsForItsPuppyAndAPickOnThePresetInUseChangesTheParty) {
    PartyInfoObject& card = Card(0);
    card._OnClickMateSlot(1);
    // -1 means that no slot is selected, so the tap was refused.
    EXPECT_EQ(card.currentIndex, -1) << "party slot 1 has no puppy";
    card._OnClickPuppySlot(1);
    card.ChangeUnit(Category::Puppy, 3);
    EXPECT_EQ(Preset().puppyIndexList, (std::vector<int32_t>{0, 3, -1}));
    // The sub characters start at party slot 1, so slot 1 is element 0 of this array.
    EXPECT_EQ(party->subCharacterArray[0].Get()->UnitIndex(), 3);
    EXPECT_EQ(loop->Count("Restart_stage"), 1);
    card._OnClickMateSlot(1);
    card.ChangeUnit(Category::Mate, 3);
    EXPECT_EQ(Preset().mateIndexList, (std::vector<int32_t>{-1, 3, -1}));
    // The one restart still counted is that of the puppy pick above.
    EXPECT_EQ(loop->Count("Restart_stage"), 1) << "a mate changes no stage";
}

TEST_F(PresetPopTest, SwitchingPresetsAppliesTheStoredPartyWithOneRestart) {
    Stored(2).puppyIndexList = {4, 1, -1};
    Stored(2).mateIndexList = {4, -1, -1};
    // The equipment goes into the user info and not into preset 2, so finding it in preset 2
    // afterwards shows that the switch wrote it there.
    Data::pbData.newUserInfo.selectEquipmentList = {100, -1, -1};
    Data::pbData.newUserInfo.selectEquipmentTypeList = {0, -1, -1};
    PartyInfoObject& card = Card(2);
    const int32_t version = Data::pbData.version;
    card._OnClickActiveButton();
    EXPECT_EQ(Data::pbData.newUserInfo.currentPresetIndex, 2);
    EXPECT_EQ(party->mainCharacter.Get()->UnitIndex(), 4);
    EXPECT_EQ(party->subCharacterArray[0].Get()->UnitIndex(), 1);
    EXPECT_EQ(party->mateArray[0].Get()->unitIndex, 4);
    EXPECT_EQ(loop->Count("Restart_stage"), 1);
    EXPECT_EQ(Stored(2).equipmentIndexList, (std::vector<int32_t>{100, -1, -1})) << "what the party wears";
    EXPECT_GE(SavesSince(version), 1);
    EXPECT_EQ(card.activeText.Get()->text.Get()->text, "Using");
    // Fetched after the switch, to show that the card of the preset left behind was refreshed too.
    EXPECT_EQ(Card(0).activeText.Get()->text.Get()->text, "Not used");
    // By now preset 2 is in use, so a second tap must leave the restart count at 1.
    card._OnClickActiveButton();
    EXPECT_EQ(loop->Count("Restart_stage"), 1) << "the preset in use stays";
}

TEST_F(PresetPopTest, TheDungeonHubsPresetButtonOpensThePopUp) {
    GameObject& hub = GameObject::Instantiate(Dungeon_panel::Template, MainCanvasRef::instance()->middleParent.Get());
    Dungeon_panel::SetVisible(hub, 1);
    EXPECT_TRUE(hub.activeSelf());
    hub.GetComponent<Dungeon_panel>()->_OnClickPresetButton();
    // activeInHierarchy also needs every ancestor active, so a pop-up under a hidden parent would
    // fail here.
    EXPECT_TRUE(PresetPop::Get()->gameObject().activeInHierarchy());
}
