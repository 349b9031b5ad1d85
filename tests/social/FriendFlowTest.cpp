#include "data/Data.h"
#include "engine/core/ObjectPath.h"
#include "engine/ui/UiInput.h"
#include "social/FriendBanList.h"
#include "social/FriendPanelV2.h"
#include "social/FriendRecieveList.h"
#include "social/FriendRecommendList.h"
#include "social/FriendSendList.h"
#include "tests/social/FriendFixture.h"

namespace {
// Two players, each in his own session, going through the friend pop-up as they would tap it.
class FriendFlowTest : public FriendFixture {
protected:
    void TearDown() override {
        FriendFixture::TearDown();
        FriendRecieveList::ResetForTests();
        FriendSendList::ResetForTests();
        FriendBanList::ResetForTests();
        FriendRecommendList::ResetForTests();
        FriendPanelV2::chatViews() = {};
    }
    FriendPanelV2& Open() {
        FriendPanelV2& pop = *PopupRef::inst()->Get<FriendPanelV2>(FriendPanelV2::PopupName);
        pop.Show(50);
        Engine::Step(FrameSeconds);
        Settle();
        return pop;
    }
    static void Tap(const std::string& path) {
        ASSERT_TRUE(UiInput::TapButton("friendPanelV2/panel/" + path)) << path;
        Settle();
    }
    // The named button of the listed row showing that player.
    template <class Rows>
    void TapRow(const std::string& name, const std::string& button) {
        auto* row = Rows::Showing(uuids.at(name));
        ASSERT_NE(row, nullptr) << name;
        ASSERT_TRUE(UiInput::TapButton("/" + ObjectPath::Of(row->gameObject()) + "/" + button));
        Settle();
    }
    static NewUserInfo& FreshDay() {
        NewUserInfo& user = Data::pbData.newUserInfo = NewUserInfo();
        user.friendPoint = 0;
        user.friendPointExchangeCount = 30;
        return user;
    }
};

TEST_F(FriendFlowTest, TwoPlayersBecomeFriendsTradeADailyGiftAndOneBlocksTheOther) {
    Player("Rex");
    Player("Me");
    Manager();

    // Me finds Rex on the recommendations tab and asks him.
    FriendPanelV2& pop = Open();
    Tap("bottomBtn3");
    pop.findNickInput->text = "Rex";
    Tap("tabPanel3/findButton");
    TapRow<FriendRecommendList::Rows>("Rex", "addButton");
    EXPECT_EQ(Box().second, "You have sent friend request to Rex.");
    CloseBox();
    pop.Hide();

    // Rex accepts on his received requests and sends today's gift from his friend list.
    Act("Rex");
    FreshDay();
    Open();
    Tap("bottomBtn2");
    Tap("tabPanel2/requestBtn0");
    TapRow<FriendRecieveList::Rows>("Me", "okButton");
    Tap("bottomBtn0");
    TapRow<FriendListV2::Rows>("Me", "heartButton");
    EXPECT_TRUE(Data::pbData.newUserInfo.friendPointSendList[uuids.at("Me")]);
    CloseBox();
    pop.Hide();

    // Me collects it: two points of the day's thirty.
    Act("Me");
    NewUserInfo& me = FreshDay();
    Open();
    EXPECT_EQ(pop.friendCountText->text, "1 / 30");
    Tap("tabPanel0/receiveAllButton");
    EXPECT_EQ(me.friendPoint, 2);
    EXPECT_EQ(me.friendPointExchangeCount, 28);
    EXPECT_TRUE(me.friendPointReceieveList[uuids.at("Rex")]);
    EXPECT_EQ(Box().second, "You have earned 2 friendship points.");
    CloseBox();
    Tap("tabPanel0/receiveAllButton");
    EXPECT_EQ(me.friendPoint, 2) << "a gift is collected once";

    // Me blocks Rex (the chat's ignore files him): his messages no longer show and the block list holds him.
    std::vector<std::string> shown;
    FriendPanelV2::chatViews().showLastChat = [] {};
    FriendPanelV2::chatViews().addChat = [&](const ChatRecieveProtocol& message) { shown.push_back(message.chat); };
    ChatRecieveProtocol line;
    line.fromUUID = uuids.at("Rex");
    line.toUUID = uuids.at("Me");
    line.chat = "hi";
    pop.ChatToTarget(uuids.at("Rex"), "Rex");
    pop.ShowChat(line);
    me.friendBanList.push_back(uuids.at("Rex"));
    line.chat = "still there?";
    pop.ShowChat(line);
    EXPECT_EQ(shown, std::vector<std::string>{"hi"});
    Tap("bottomBtn2");
    Tap("tabPanel2/requestBtn2");
    EXPECT_NE(FriendBanList::Rows::Showing(uuids.at("Rex")), nullptr);
}
}  // namespace
