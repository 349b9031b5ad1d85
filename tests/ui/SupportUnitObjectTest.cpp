/*
 * Tests a party slot card that shows either a friend's slot or the player's own, and the way its
 * buttons reach the friend's profile. A tap on select compares the friend's puppy with the
 * player's current preset, then either raises the message box or stores the slot index in
 * FriendProfilePanel, and a tap on revoke sets that index back to -1. Selecting needs the boss
 * entry panel to be open, so SetUp shows it before a card exists. The filled tables let the cards
 * turn table ids into the list positions used in picture names.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "battle/SupportUnitObject.h"
#include "modes/BossDungeonInfoPanel.h"
#include "social/FriendProfilePanel.h"
#include "tests/ui/GameUiFixture.h"
#include "tests/ui/RewardTestTables.h"
#include "ui/Pubilc_popup_panel.h"

namespace {
// The friend's party: slot 0 holds puppy 5 with mate 4, slot 1 is empty, slot 2 holds puppy 4 without a mate.
PublicUserInfoData FriendParty() {
    PublicUserInfoData data;
    data.puppyIndexList = {5, -1, 4};
    data.puppyLevelList = {12, 0, 3};
    data.mateIndexList = {4, -1, -1};
    // The level 99 differs from the relationship level 7 on purpose, so a card that showed the
    // mate's own level would fail the "Lv. 7" check.
    data.mateLevelList = {99, 0, 0};
    data.relationshipLevelList = {7, 0, 0};
    return data;
}

class SupportUnitObjectTest : public GameUiFixture {
protected:
    void SetUp() override {
        GameUiFixture::SetUp();
        store = std::make_unique<DBManager>();
        FillRewardTestTables(*store);
        BossDungeonInfoPanel::Get()->Show(50);
        Data::pbData.newUserInfo.currentPresetIndex = 0;
        // The current preset holds 4 and 6 but not 5, so the friend's slot 2 clashes with it and
        // slot 0 can be chosen.
        Data::pbData.newUserInfo.presetInfoList.at(0).puppyIndexList = {4, 6, -1};
    }
    void TearDown() override {
        // The store is released while the fixture is still up, the reverse of the order in SetUp.
        store.reset();
        GameUiFixture::TearDown();
    }

    SupportUnitObject& Card(int index) {
        GameObject& object = GameObject::Create("card");
        SupportUnitObject::Template(object);
        SupportUnitObject& card = *object.GetComponent<SupportUnitObject>();
        // The index is set before the card is filled, because the title is built from it: index 1
        // gives "Party 2". The step gives the new card a frame first.
        card.index = index;
        Step();
        return card;
    }
    static std::string Shown(const ObjectRef<TextMeshPro_OutlineObject>& text) { return text->text->text; }
    static bool RevokeShown(const SupportUnitObject& card) {
        return card.selectRevokeButton->gameObject().activeSelf();
    }
    std::string BoxText() const { return root->public_popup_panel->infoText->text->text; }

    std::unique_ptr<DBManager> store;
};
}  // namespace

TEST_F(SupportUnitObjectTest, AFriendSlotShowsItsPuppyAndMateOrTheEmptyPicture) {
    struct Case {
        int index;
        std::string puppySprite, puppyLevel, mateSprite, mateLevel;
    };
    // Table ids 5 and 4 sit at list positions 1 and 0; the mate shows its relationship level.
    const Case cases[] = {
        {0, "puppy_1", "Lv. 12", "mate_0", "Lv. 7"},
        {1, "empty_slot", "", "empty_slot", ""},
        {2, "puppy_0", "Lv. 3", "empty_slot", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        SupportUnitObject& card = Card(c.index);
        card.InitializeObject(FriendParty());
        EXPECT_EQ(Shown(card.titleText), "Party " + std::to_string(c.index + 1));
        EXPECT_EQ(card.puppyImage->sprite, c.puppySprite);
        EXPECT_EQ(Shown(card.puppyLevelText), c.puppyLevel);
        EXPECT_EQ(card.mateImage->sprite, c.mateSprite);
        EXPECT_EQ(Shown(card.mateLevelText), c.mateLevel);
    }

    SupportUnitObject& none = Card(0);
    // Without friend data the card must fall back to the look of an empty slot.
    none.InitializeObject(std::nullopt);
    EXPECT_EQ(none.puppyImage->sprite, "empty_slot");
    EXPECT_EQ(none.mateImage->sprite, "empty_slot");
    EXPECT_EQ(Shown(none.puppyLevelText), "");
}

TEST_F(SupportUnitObjectTest, TheOwnSlotShowsPicturesByPositionAndNeverTheRevokeButton) {
    SupportUnitObject& card = Card(1);
    // The first argument is a list position already, so 3 gives "puppy_3" with no lookup, although
    // the table has just two puppies. A mate of -1 gives the empty picture, and the levels 20 and
    // 5 are not written.
    card.InitializeObjectWitMyData(3, 20, -1, 5);
    EXPECT_EQ(Shown(card.titleText), "My Party 2");
    EXPECT_EQ(card.puppyImage->sprite, "puppy_3");
    EXPECT_EQ(card.mateImage->sprite, "empty_slot");
    EXPECT_EQ(Shown(card.puppyLevelText), "") << "the own slot writes no levels";
    EXPECT_FALSE(RevokeShown(card));
}

TEST_F(SupportUnitObjectTest, SelectingChoosesTheSlotUnlessItsPuppyIsInThePartyAndRevokingClearsIt) {
    // The friend's slot 2 holds puppy 4, the player's main puppy: in use.
    SupportUnitObject& taken = Card(2);
    taken.InitializeObject(FriendParty());
    EXPECT_TRUE(taken.IsDuplicatedPuppy());
    ASSERT_TRUE(UiInput::TapButton("card/selectButton"));
    EXPECT_EQ(BoxText(), SupportUnitObject::InUseMessage);
    EXPECT_EQ(FriendProfilePanel::BossExisting(), nullptr) << "no pick, no profile rebuilt";
    // Taps find their target by the name "card", which both cards share, so the first must be gone
    // before the second is made. The step lets the destruction take effect.
    Object::Destroy(taken.gameObject());
    Step();

    SupportUnitObject& card = Card(0);
    card.InitializeObject(FriendParty());
    EXPECT_FALSE(card.IsDuplicatedPuppy());
    EXPECT_FALSE(RevokeShown(card));
    ASSERT_TRUE(UiInput::TapButton("card/selectButton"));
    FriendProfilePanel& profile = *FriendProfilePanel::BossExisting();
    EXPECT_EQ(profile.selectPartyIndex, 0);
    ASSERT_TRUE(profile.publicUserInfo.has_value()) << "the profile is shown again with the friend";
    // The card is filled again because the revoke button is checked against the chosen slot as it
    // stands after a fill.
    card.InitializeObject(FriendParty());
    EXPECT_TRUE(RevokeShown(card)) << "the chosen slot offers its revoke button";

    // Emptied so that a value found after the tap can come only from the profile being shown
    // again.
    profile.publicUserInfo.reset();
    ASSERT_TRUE(UiInput::TapButton("card/selectRevokeButton"));
    EXPECT_EQ(profile.selectPartyIndex, -1);
    EXPECT_TRUE(profile.publicUserInfo.has_value()) << "shown again";

    // With the entry panel closed a tap does nothing.
    BossDungeonInfoPanel::Get()->Hide();
    // The index is already -1 after the revoke, so a tap that got through would show up as 0.
    card.OnClickSelect();
    EXPECT_EQ(profile.selectPartyIndex, -1);
    card.InitializeObject(FriendParty());
    EXPECT_FALSE(RevokeShown(card));
}
