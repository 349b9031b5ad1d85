#include "data/Data.h"
#include "guide/UnlockLine.h"
#include "social/FriendBanList.h"
#include "social/FriendPanelV2.h"
#include "social/FriendRecieveList.h"
#include "social/FriendRecommendList.h"
#include "social/FriendSendList.h"
#include "engine/ui/Image.h"
#include "tests/social/FriendFixture.h"

namespace {
class FriendPanelV2Test : public FriendFixture {
protected:
    void TearDown() override {
        FriendFixture::TearDown();
        FriendRecieveList::ResetForTests();
        FriendSendList::ResetForTests();
        FriendBanList::ResetForTests();
        FriendRecommendList::ResetForTests();
        UnlockLine::ResetForTests();
    }

    FriendPanelV2& Open() {
        FriendPanelV2& pop = *PopupRef::inst()->Get<FriendPanelV2>(FriendPanelV2::PopupName);
        pop.Show(50);
        Engine::Step(FrameSeconds);
        Settle();
        Engine::Step(FrameSeconds);
        return pop;
    }
    static int ShownTab(const FriendPanelV2& pop) {
        int shown = -1;
        for (int tab = 0; tab < FriendPanelV2::TabCount; ++tab) {
            const bool on = pop.bottomBtnPanels[tab]->activeSelf();
            EXPECT_EQ(pop.bottomBtnsOn[tab]->activeSelf(), on) << tab;
            if (on) {
                EXPECT_EQ(shown, -1) << "one tab at a time";
                shown = tab;
            }
        }
        return shown;
    }
};

TEST_F(FriendPanelV2Test, ShowingClosesTheUnlockLineAndReopensTheLastTabWithItsList) {
    Player("Rex");
    Player("Me");
    Befriend("Rex", "Me");
    std::vector<UnlockContentType> closed;
    UnlockLine::CloseLine.AddListener([&](UnlockContentType type) { closed.push_back(type); });
    Data::pbData.newUserInfo.friendPoint = 0;

    FriendPanelV2& pop = Open();
    EXPECT_EQ(closed, std::vector<UnlockContentType>{UnlockContentType::Friend});
    EXPECT_EQ(ShownTab(pop), 0);
    EXPECT_EQ(FriendListV2::Rows::Listed().size(), 1u);
    EXPECT_EQ(pop.pointText->text, "0");
    EXPECT_EQ(pop.friendCountText->text, "1 / 30");
    EXPECT_EQ(pop.BG->color, pop.bgColors[0]);

    Data::pbData.newUserInfo.friendPoint = 12;
    Engine::Step(FrameSeconds);
    EXPECT_EQ(pop.pointText->text, "12");

    pop._OnClickBottomButton(3);
    Settle();
    EXPECT_EQ(ShownTab(pop), 3);
    EXPECT_FALSE(FriendRecommendList::Rows::Listed().empty());
    pop.Hide();
    const std::size_t randomLoads = Sent(QuorServerFriend::getRandomPublicData).size();
    Open();
    EXPECT_EQ(ShownTab(pop), 3) << "the last tab comes back";
    EXPECT_EQ(Sent(QuorServerFriend::getRandomPublicData).size(), randomLoads + 1) << "and reloads";
}

TEST_F(FriendPanelV2Test, TheRequestTabOpensTheReceivedListFirstThenTheLastSubPanel) {
    Player("Me");
    FriendPanelV2& pop = Open();
    pop._OnClickBottomButton(2);
    Settle();
    EXPECT_EQ(pop.lastRequestIndex, 0);
    EXPECT_EQ(pop.requestTitle->text->text, "Received");
    EXPECT_EQ(Sent(QuorServerFriend::getReceiveList).size(), 1u);

    struct Case {
        int index;
        std::string title;
        std::string path;
    };
    const Case cases[] = {{1, "Sent", QuorServerFriend::getSendList},
                          {2, "Block list", QuorServerFriend::getPublicData},
                          {0, "Received", QuorServerFriend::getReceiveList}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const std::size_t before = Sent(c.path).size();
        pop._OnClickRequestPanel(c.index);
        Settle();
        EXPECT_EQ(Sent(c.path).size(), before + 1);
        EXPECT_EQ(pop.requestTitle->text->text, c.title);
        for (int sub = 0; sub < FriendPanelV2::RequestPanelCount; ++sub) {
            EXPECT_EQ(pop.requestPanels[sub]->activeSelf(), sub == c.index);
            EXPECT_EQ(pop.requestBtns[sub]->sprite, pop.requestBtnSprites[sub == c.index ? 1 : 0]);
        }
    }
    // An unknown sub-panel loads nothing and keeps the title.
    pop._OnClickRequestPanel(7);
    EXPECT_EQ(pop.requestTitle->text->text, "Received");

    pop._OnClickBottomButton(0);
    pop.lastRequestIndex = 1;
    pop._OnClickBottomButton(2);
    Settle();
    EXPECT_TRUE(pop.requestPanels[1]->activeSelf());
}

TEST_F(FriendPanelV2Test, AnEmptySearchDoesNothingAndTheResetIsForTestersOnly) {
    Player("Me");
    FriendPanelV2& pop = Open();
    pop.findNickInput->text = "";
    pop._OnClickFind();
    Settle();
    EXPECT_TRUE(Sent(QuorServerFriend::findnickname).empty());
    EXPECT_EQ(Box(), std::make_pair(std::string(), std::string()));

    NewUserInfo& user = Data::pbData.newUserInfo;
    for (const bool tester : {false, true}) {
        SCOPED_TRACE(tester ? "tester" : "player");
        Data::isTester = tester;
        user.friendPointExchangeCount = 4;
        user.friendPointSendList = {{"a", true}};
        user.friendPointReceieveList = {{"b", true}};
        pop._OnClickResetFriendPoint();
        EXPECT_EQ(user.friendPointExchangeCount, tester ? 30 : 4);
        EXPECT_EQ(user.friendPointSendList.empty(), tester);
        EXPECT_EQ(user.friendPointReceieveList.empty(), tester);
    }
    Data::isTester = false;
}
}  // namespace
