#include "engine/ui/Button.h"
#include "social/FriendObject.h"
#include "social/FriendProfilePanel.h"
#include "tests/social/FriendFixture.h"

namespace {
class FriendObjectTest : public FriendFixture {
protected:
    void TearDown() override {
        FriendFixture::TearDown();
        FriendProfilePanel::Instance().ResetForTests();
    }
    FriendObject& Card() {
        FriendObject& card = *GameObject::Instantiate(FriendObject::Template).GetComponent<FriendObject>();
        Engine::Step(FrameSeconds);
        return card;
    }
    static PublicUserInfoData Profile(const std::string& nick, int rank) {
        PublicUserInfoData data;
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

    card.InitializeObject(1, Profile("Bo", 3));
    EXPECT_EQ(card.rankText->text->text, "<color=#846C54>[3Rank]</color>");
    EXPECT_FALSE(card.modeButtonPanelList[FriendObject::ViewMode]->activeSelf());
}

TEST_F(FriendObjectTest, ViewAndThePictureOpenTheProfileOnTheCardsPlayer) {
    FriendObject& card = Card();
    card.InitializeObject(FriendObject::ViewMode, Profile("Rex", 2));
    for (Button* button : {card.viewButton.Get(), card.profileImage->gameObject().GetComponent<Button>()}) {
        FriendProfilePanel::Instance().ResetForTests();
        button->onClick.Invoke();
        const FriendProfilePanel& profile = FriendProfilePanel::Instance();
        EXPECT_EQ(profile.lastToggle, 1);
        ASSERT_TRUE(profile.shownData.has_value());
        EXPECT_EQ(profile.shownData->ownerUUID, "pal-Rex");
    }
}
}  // namespace
