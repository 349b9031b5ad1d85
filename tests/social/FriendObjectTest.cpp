/*
 * Checks the friend card by setting it up with made-up profiles, without signing anyone in. One
 * test reads the labels and the button panel of the chosen mode; the other presses the card's
 * buttons and looks at which profile pop-up opens and for whom.
 */
#include "engine/ui/Button.h"
#include "social/FriendObject.h"
#include "social/FriendProfilePanel.h"
#include "tests/social/FriendFixture.h"

namespace {
class FriendObjectTest : public FriendFixture {
protected:
    FriendObject& Card() {
        FriendObject& card = *GameObject::Instantiate(FriendObject::Template).GetComponent<FriendObject>();
        Engine::Step(FrameSeconds);
        return card;
    }
    static PublicUserInfoData Profile(const std::string& nick, int rank) {
        PublicUserInfoData data;
        // The id differs from the nickname, so a check on the id cannot pass by reading the name.
        data.ownerUUID = "pal-" + nick;
        data.nickname = nick;
        data.level = 12;
        data.rank = rank;
        return data;
    }
};

TEST_F(FriendObjectTest, TheCardShowsTheProfileAndOnlyTheLastModesButtons) {
    FriendObject& card = Card();
    card.InitializeObject(FriendObject::ViewMode, Profile("<i>Rex</i>", 0));
    EXPECT_EQ(card.levelText->text->text, "<color=orange>Lv. 12</color>");
    EXPECT_EQ(card.rankText->text->text, "<color=#846C54>[Out of Rank]</color>");
    EXPECT_EQ(RichText::StripTags(card.nicknameText->text->text), "<i>Rex</i>");
    EXPECT_EQ(card.viewButtonText->text->text, "View");
    EXPECT_TRUE(card.modeButtonPanelList[FriendObject::ViewMode]->activeSelf());

    // The same card is set up again in another mode, so the view buttons switched on above must go
    // off.
    card.InitializeObject(1, Profile("Bo", 3));
    EXPECT_EQ(card.rankText->text->text, "<color=#846C54>[3Rank]</color>");
    EXPECT_FALSE(card.modeButtonPanelList[FriendObject::ViewMode]->activeSelf());
}

TEST_F(FriendObjectTest, ViewOpensTheBossProfileAndThePictureTheGeneralOneOnTheCardsPlayer) {
    FriendObject& card = Card();
    card.InitializeObject(FriendObject::ViewMode, Profile("Rex", 2));
    const std::pair<Button*, FriendProfilePanel*> cases[] = {
        {card.viewButton.Get(), FriendProfilePanel::Boss()},
        {card.profileImage->gameObject().GetComponent<Button>(), FriendProfilePanel::Get()},
    };
    for (const auto& [button, profile] : cases) {
        button->onClick.Invoke();
        EXPECT_EQ(profile->state, PopupState::Show);
        ASSERT_TRUE(profile->publicUserInfo.has_value());
        EXPECT_EQ(profile->publicUserInfo->ownerUUID, "pal-Rex");
        // Each profile is closed again, so the first is not left open while the second button is
        // tried.
        profile->SetVisiblePanel(0);
    }
}
}  // namespace
