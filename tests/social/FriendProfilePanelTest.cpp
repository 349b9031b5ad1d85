/*
 * Plays several players against one backend to test the friend profile and the friend picker,
 * mostly by tapping buttons by their path. The helpers make the players and their friendships
 * first, and answers are settled before loaded results are read. One test shows players directly
 * on the profile, one takes the picker through a reload, a refresh and an empty friend list. The
 * last goes from the boss dungeon entry through picker and profile and back, with or without a
 * picked friend.
 */
#include "battle/SupportUnitObject.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiInput.h"
#include "modes/BossDungeonInfoPanel.h"
#include "social/FriendObject.h"
#include "social/FriendProfilePanel.h"
#include "social/InstanceFrendPanel.h"
#include "tests/social/FriendFixture.h"

namespace {
class FriendProfilePanelTest : public FriendFixture {
protected:
    // Friends of "Me", who is left signed in, and the friend manager past its first load.
    Friend& FriendsOfMe(const std::vector<std::string>& names) {
        for (const std::string& name : names) Player(name);
        // Made after the friends, because the player made last is the one left signed in.
        Player("Me");
        for (const std::string& name : names) Befriend(name, "Me");
        return Manager();
    }
    // Sends the removal straight to the server class and waits for the answer. The picker has to
    // be refreshed or reopened before its cards are compared. The name must belong to a player
    // already made, since at() throws on an unknown key.
    void Unfriend(const std::string& name) {
        QuorServerFriend::RemoveFriend(uuids.at(name), uuids.at("Me"));
        Settle();
    }
    // Counts active cards instead of taking the vector's size, because the picker keeps spare
    // cards for reuse: five cards with two switched off count as 3.
    static std::size_t CardsShown(const InstanceFrendPanel& picker) {
        std::size_t shown = 0;
        for (const ObjectRef<FriendObject>& card : picker.friendObjects) shown += card->gameObject().activeSelf();
        return shown;
    }
    static std::string Counter(const InstanceFrendPanel& picker) { return picker.friendCountText->text->text; }
    static void Frame() { Engine::Step(FrameSeconds); }
};

// The button needs both an allowed request and a player who is not yet a friend. Rex fails on
// friendship, Bo first fails on permission and then passes. The cases share one profile, so their
// order matters: the last one leaves Bo and his button on screen for the checks and taps that
// follow.
TEST_F(FriendProfilePanelTest, TheProfileShowsThePlayerAndOffersTheRequestOnlyToAStranger) {
    Player("Bo");
    Friend& manager = FriendsOfMe({"Rex"});
    ASSERT_EQ(manager.friendPublicUserInfoDataList.size(), 1u);
    // A copy, because the case table refers to it and the manager's own list is emptied whenever
    // it reloads.
    const PublicUserInfoData rex = manager.friendPublicUserInfoDataList[0];
    PublicUserInfoData bo;
    bo.ownerUUID = uuids.at("Bo");
    bo.nickname = "<i>Bo</i>";
    bo.level = 12;
    bo.profileIndex = 3;
    bo.puppyIndexList = {-1, -1, -1};
    // Bo's portrait is puppy 3, of grade 2: its frame is the grade's.
    DBManager pictures;
    for (int id = 0; id < 4; ++id) pictures.puppyInfoList.emplace_back(id, id + 1);
    // The grade differs from the portrait's index, so a frame chosen by the portrait would give
    // sprite 3 and fail the check for sprite 2.
    pictures.puppyInfoList[3].gradeIndex = 2;

    FriendProfilePanel& profile = *FriendProfilePanel::Get();
    EXPECT_FALSE(profile.selectButton) << "only the boss dungeon's profile confirms a pick";
    const struct {
        const PublicUserInfoData& shown;
        bool allowed;
        bool buttonShown;
    } cases[] = {{rex, true, false}, {bo, false, false}, {bo, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown.nickname.value_or(""));
        profile.SetVisiblePanel(1);
        profile.InitializePanel(c.shown, c.allowed);
        EXPECT_EQ(profile.addFriendButton->gameObject().activeSelf(), c.buttonShown);
        // Run for each case, so the slots must also take over the new owner when the profile goes
        // from Rex to Bo.
        for (int slot = 0; slot < FriendProfilePanel::SlotCount; ++slot) {
            EXPECT_EQ(profile.supportUnits[slot]->index, slot);
            EXPECT_EQ(profile.supportUnits[slot]->publicUserInfo->ownerUUID, c.shown.ownerUUID);
        }
    }
    EXPECT_EQ(profile.levelText->text->text, "<color=orange>Lv. 12</color>");
    // StripTags removes real markup. The tags in the nickname survive it, which shows that they
    // were put in as plain text.
    EXPECT_EQ(RichText::StripTags(profile.nicknameText->text->text), "<i>Bo</i>") << "shown as written";
    EXPECT_EQ(profile.profileImage->sprite, "profilePuppySpriteList_3");
    EXPECT_EQ(profile.gradeFrame->sprite, "profileGradeSpriteList_2");

    ASSERT_TRUE(UiInput::TapButton("friendProfilePanel/panel/addFriendButton"));
    Settle();
    EXPECT_EQ(RichText::StripTags(Box().second), "You have sent friend request to <i>Bo</i>.");
    CloseBox();
    ASSERT_TRUE(UiInput::TapButton("friendProfilePanel/panel/addFriendButton"));
    // Read without settling first: the second request is refused at once, before any answer could
    // arrive.
    EXPECT_EQ(Box().second, Friend::AlreadySent);

    ASSERT_TRUE(UiInput::TapButton("friendProfilePanel/panel/closeButton"));
    EXPECT_EQ(profile.state, PopupState::Hide);
}

// One picker goes through the whole friend list cycle: five friends, then three after a refresh,
// then none after reopening. Each stage builds on the cards left by the one before.
TEST_F(FriendProfilePanelTest, ThePickFillsItsCardsWhenTheReloadedFriendListIsIn) {
    Friend& manager = FriendsOfMe({"A", "B", "C", "D", "E"});
    InstanceFrendPanel& picker = *InstanceFrendPanel::Get();
    // A reload on its way (the friend pop-up's, say) answers the pick too.
    const std::size_t loads = Sent(QuorServerFriend::getlist).size();
    manager.InitialzieMyFriendList();
    picker.SetVisiblePanel(1);
    EXPECT_EQ(picker.state, PopupState::Show);
    EXPECT_TRUE(Friend::Instance()->friendPublicUserInfoDataList.empty()) << "reloading";
    EXPECT_EQ(CardsShown(picker), 0u);
    Settle();
    Frame();
    // The reload started by hand and the opening of the picker share one download. A separate load
    // for the picker would make this loads + 2.
    EXPECT_EQ(Sent(QuorServerFriend::getlist).size(), loads + 1);
    EXPECT_EQ(CardsShown(picker), 5u);
    EXPECT_EQ(Counter(picker), "5 / 30");
    for (const ObjectRef<FriendObject>& card : picker.friendObjects) {
        EXPECT_FALSE(card->profileImage->gameObject().GetComponent<Button>()->interactable);
        EXPECT_TRUE(card->modeButtonPanelList[FriendObject::ViewMode]->activeSelf());
    }

    // The picker stays open while two friends go, so the refresh has to bring five shown cards
    // down to three.
    Unfriend("A");
    Unfriend("B");
    ASSERT_TRUE(UiInput::TapButton("instanceFrendPanel/panel/refreshButton"));
    // Checked before settling, while the reload is still on its way; the flag drops once the
    // answer is in.
    EXPECT_TRUE(picker.isInitializing);
    EXPECT_TRUE(picker.refreshSequence.IsPlaying()) << "the refresh button turns";
    Settle();
    EXPECT_FALSE(picker.isInitializing);
    EXPECT_EQ(picker.friendObjects.size(), 5u) << "cards are reused";
    EXPECT_EQ(CardsShown(picker), 3u);
    EXPECT_EQ(Counter(picker), "3 / 30");
    // The new list is laid out from the first card on, and C heads it now that A and B are gone.
    EXPECT_EQ(picker.friendObjects[0]->publicUserInfoData.ownerUUID, uuids.at("C"));
    // The turn ends where it started and waits for the next refresh.
    for (int frame = 0; frame < 90; ++frame) Frame();
    EXPECT_FALSE(picker.refreshSequence.IsPlaying());
    EXPECT_FLOAT_EQ(picker.refreshButton->rectTransform().localEulerAngles.z, 0.0f);

    for (const char* name : {"C", "D", "E"}) Unfriend(name);
    picker.SetVisiblePanel(0);
    picker.SetVisiblePanel(1);
    Settle();
    // An empty list changes the counter and raises the notice but does not touch the cards, so the
    // three from the last refresh remain active.
    EXPECT_EQ(Counter(picker), "0 / 30");
    EXPECT_EQ(Box(), std::make_pair(std::string("Notice"), std::string(InstanceFrendPanel::NoFriend)));
    EXPECT_EQ(CardsShown(picker), 3u) << "the cards stay as they were";
}

// Each round reopens the picker, views Rex and presses the confirming button. The three rounds
// differ in what was tapped before that, and just the first hands a friend to the entry panel.
TEST_F(FriendProfilePanelTest, TheConfirmedPickOrNoneReachesTheBossDungeonAndClosesBothPopUps) {
    FriendsOfMe({"Rex"});
    // Rex lends a puppy that is not in the player's own party.
    NewUserInfo& user = Data::pbData.newUserInfo;
    // The index is checked against zero before the cast, as a negative value would turn into a
    // huge unsigned one.
    if (user.currentPresetIndex >= 0 && user.currentPresetIndex < static_cast<int>(user.presetInfoList.size()))
        user.presetInfoList[static_cast<std::size_t>(user.currentPresetIndex)].puppyIndexList = {900, 901, -1};
    BossDungeonInfoPanel& entry = *BossDungeonInfoPanel::Get();
    entry.SetVisiblePanel(1);
    ASSERT_TRUE(UiInput::TapButton("bossDungeonInfoPanel/panel/changeSupportUnitButton"));
    Settle();
    InstanceFrendPanel& picker = *InstanceFrendPanel::Existing();
    ASSERT_EQ(CardsShown(picker), 1u);

    struct Case {
        const char* name;
        const char* pickTap;  // the support card tapped on the profile, or none
        bool handed;
    };
    const Case cases[] = {
        {"a picked slot", "friendProfilePanelBoss/panel/supportUnit1/selectButton", true},
        {"a revoked pick", "friendProfilePanelBoss/panel/supportUnit1/selectRevokeButton", false},
        {"no pick", nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first round leaves Rex here. Without the reset, the later rounds would find a friend
        // handed over although none was picked.
        entry.publicUserInfoData.reset();
        picker.SetVisiblePanel(1);
        Settle();
        ASSERT_TRUE(UiInput::TapButton("instanceFrendPanel/panel/friendObjectParent/content/friendCard/viewButtonPanel/viewButton"));
        FriendProfilePanel& profile = *FriendProfilePanel::BossExisting();
        Frame();
        EXPECT_EQ(profile.state, PopupState::Show);
        EXPECT_EQ(profile.publicUserInfo->ownerUUID, uuids.at("Rex"));
        // A revoke needs something to revoke, so this round first picks slot 1 and checks that the
        // pick took. The string_view makes the comparison go by text and not by pointer.
        if (std::string_view(c.name) == "a revoked pick") {
            ASSERT_TRUE(UiInput::TapButton("friendProfilePanelBoss/panel/supportUnit1/selectButton"));
            EXPECT_EQ(profile.selectPartyIndex, 1);
        }
        if (c.pickTap) ASSERT_TRUE(UiInput::TapButton(c.pickTap));
        // Confirming is allowed without a pick too: both pop-ups close and the entry simply
        // receives nobody.
        ASSERT_TRUE(UiInput::TapButton("friendProfilePanelBoss/panel/selectButton"));
        EXPECT_EQ(entry.publicUserInfoData.has_value(), c.handed);
        if (c.handed) EXPECT_EQ(entry.publicUserInfoData->ownerUUID, uuids.at("Rex"));
        EXPECT_EQ(profile.state, PopupState::Hide);
        EXPECT_EQ(picker.state, PopupState::Hide);
        // Read after the profile has hidden. Support unit 1 gives index 1, while a revoked or
        // missing pick gives -1.
        EXPECT_EQ(FriendProfilePanel::BossSelectPartyIndex(), c.handed ? 1 : -1) << "the pick outlives the closing";
        EXPECT_TRUE(BossDungeonInfoPanel::IsOpen());
    }
    EXPECT_EQ(FriendProfilePanel::unsetPicks, 0);
}
}  // namespace
