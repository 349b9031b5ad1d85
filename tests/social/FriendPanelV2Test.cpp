/*
 * Drives the friend pop-up through its tabs: the friend list, the talk tab, the requests with
 * their three sub-panels, and the recommendations with the nickname search. Tests call the
 * pop-up's click handlers or tap its buttons, then compare the shown panels with the requests that
 * went to the backend. The chat views and the socket are watched through hooks that write into the
 * test's own variables. The hooks, row lists and word tree are static, so they are reset after
 * each test.
 */
#include "backend/QuorServerSocket.h"
#include "data/Data.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiInput.h"
#include "guide/UnlockLine.h"
#include "social/BadWord.h"
#include "social/Chat.h"
#include "social/FriendBanList.h"
#include "social/FriendPanelV2.h"
#include "social/FriendRecieveList.h"
#include "social/FriendRecommendList.h"
#include "social/FriendSendList.h"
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
        // The chat hooks capture local variables of the test by reference, so they must not
        // outlive it. Assigning an empty value also brings the count of unset calls back to its
        // start.
        FriendPanelV2::chatViews() = {};
        QuorServerSocket::ResetForTests();
        BadWord::ResetForTests();
        Chat::ResetForTests();
    }

    static ChatRecieveProtocol Message(const std::string& text, const std::string& from, bool isMine) {
        ChatRecieveProtocol message;
        message.chat = text;
        message.fromUUID = from;
        message.isMine = isMine;
        return message;
    }
    // Returns the index of the one visible tab, or -1 when none is. On the way it checks that each
    // tab's lit button agrees with its panel and that no second tab is open.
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
    // Me is the second player and so stays signed in; the pop-up below opens on his list, with Rex
    // as its single friend.
    Befriend("Rex", "Me");
    std::vector<UnlockContentType> closed;
    UnlockLine::CloseLine.AddListener([&](UnlockContentType type) { closed.push_back(type); });
    Data::pbData.newUserInfo.friendPoint = 0;

    FriendPanelV2& pop = OpenFriendPanel();
    EXPECT_EQ(closed, std::vector<UnlockContentType>{UnlockContentType::Friend});
    EXPECT_EQ(ShownTab(pop), 0);
    EXPECT_EQ(FriendListV2::Rows::Listed().size(), 1u);
    EXPECT_EQ(pop.pointText->text, "0");
    EXPECT_EQ(pop.friendCountText->text, "1 / 30");
    EXPECT_EQ(pop.BG->color, pop.bgColors[0]);

    Data::pbData.newUserInfo.friendPoint = 12;
    // Nothing is called on the pop-up here: one frame is enough for the label to pick up the
    // changed points.
    Engine::Step(FrameSeconds);
    EXPECT_EQ(pop.pointText->text, "12");

    pop._OnClickBottomButton(3);
    Settle();
    EXPECT_EQ(ShownTab(pop), 3);
    EXPECT_FALSE(FriendRecommendList::Rows::Listed().empty());
    pop.Hide();
    // Sent adds up over the whole test, so the reload is measured as one more than the count taken
    // while the pop-up is hidden.
    const std::size_t randomLoads = Sent(QuorServerFriend::getRandomPublicData).size();
    OpenFriendPanel();
    EXPECT_EQ(ShownTab(pop), 3) << "the last tab comes back";
    EXPECT_EQ(Sent(QuorServerFriend::getRandomPublicData).size(), randomLoads + 1) << "and reloads";
}

TEST_F(FriendPanelV2Test, TheRequestTabOpensTheReceivedListFirstThenTheLastSubPanel) {
    Player("Me");
    FriendPanelV2& pop = OpenFriendPanel();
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
    // Received is already open, so the cases begin with another sub-panel and come back to it
    // last. That is why the title is still Received when the unknown index is tried after the
    // loop.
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
            // Sprite 1 marks the chosen sub-panel's button and sprite 0 the other ones.
            EXPECT_EQ(pop.requestBtns[sub]->sprite, pop.requestBtnSprites[sub == c.index ? 1 : 0]);
        }
    }
    // An unknown sub-panel loads nothing and keeps the title.
    pop._OnClickRequestPanel(7);
    EXPECT_EQ(pop.requestTitle->text->text, "Received");

    pop._OnClickBottomButton(0);
    // The remembered index is set by hand while another tab is open. Returning to the requests
    // must then open sub-panel 1, not start over at 0.
    pop.lastRequestIndex = 1;
    pop._OnClickBottomButton(2);
    Settle();
    EXPECT_TRUE(pop.requestPanels[1]->activeSelf());
}

TEST_F(FriendPanelV2Test, AnEmptySearchDoesNothingAndTheResetIsForTestersOnly) {
    Player("Me");
    FriendPanelV2& pop = OpenFriendPanel();
    pop.findNickInput->text = "";
    pop._OnClickFind();
    Settle();
    EXPECT_TRUE(Sent(QuorServerFriend::findnickname).empty());
    // An empty box means that the empty search is ignored silently, with no refusal message.
    EXPECT_EQ(Box(), std::make_pair(std::string(), std::string()));

    NewUserInfo& user = Data::pbData.newUserInfo;
    for (const bool tester : {false, true}) {
        SCOPED_TRACE(tester ? "tester" : "player");
        Data::isTester = tester;
        // The values differ from a reset state, so both outcomes can be seen: a player keeps 4 and
        // both lists, while a tester gets 30 and empty lists.
        user.friendPointExchangeCount = 4;
        user.friendPointSendList = {{"a", true}};
        user.friendPointReceieveList = {{"b", true}};
        pop._OnClickResetFriendPoint();
        EXPECT_EQ(user.friendPointExchangeCount, tester ? 30 : 4);
        EXPECT_EQ(user.friendPointSendList.empty(), tester);
        EXPECT_EQ(user.friendPointReceieveList.empty(), tester);
    }
    // The flag is static, so it is put back by hand for the tests that follow.
    Data::isTester = false;
}
TEST_F(FriendPanelV2Test, TheTalkTabOpensAConversationShowsOnlyUnblockedMessagesAndSendsToTheFriend) {
    Player("Me");
    std::vector<std::string> views;
    std::vector<std::string> added;
    FriendPanelV2::ChatViews& chat = FriendPanelV2::chatViews();
    chat.getLatestChatList = [&] { views.push_back("list"); };
    chat.showLastChat = [&] { views.push_back("conversation"); };
    chat.addChat = [&](const ChatRecieveProtocol& message) { added.push_back(message.chat); };
    std::vector<std::pair<std::string, std::string>> sent;
    QuorServerSocket::ObserveSendsForTests(
        [&](const std::string& event, const std::string& text) { sent.emplace_back(event, text); });
    // A tree holding a single word keeps the outcome independent of any real word list.
    BadWord::tree = std::make_unique<BadWord::AhoCorasickTree>(std::vector<std::string>{"idiot"});
    Data::pbData.newUserInfo.friendBanList = {"pest"};

    FriendPanelV2& pop = OpenFriendPanel();
    pop.ChatToTarget("pal", "<b>Rex</b>");
    EXPECT_EQ(ShownTab(pop), 1);
    EXPECT_FALSE(pop.chatPanels[0]->activeSelf());
    EXPECT_TRUE(pop.chatPanels[1]->activeSelf());
    EXPECT_EQ(RichText::StripTags(pop.targetNick->text->text), "<b>Rex</b>");
    // Only the conversation hook ran: going straight to a friend does not ask for the conversation
    // list on the way.
    EXPECT_EQ(views, std::vector<std::string>{"conversation"});

    const struct {
        const char* text;
        std::string from;
        bool isMine;
    } messages[] = {{"hi", "pal", false}, {"go away", "pest", false}, {"mine", QuorServer::userUUID, true}};
    for (const auto& m : messages) pop.ShowChat(Message(m.text, m.from, m.isMine));
    EXPECT_EQ(added, (std::vector<std::string>{"hi", "mine"})) << "the blocked player's line is dropped";

    struct Send {
        std::string text;
        bool emitted;
    };
    // The first text is sent and the input cleared; the second holds the listed word, so nothing
    // is emitted and the player can still edit it.
    for (const Send& c : {Send{"psst", true}, Send{"idiot", false}}) {
        SCOPED_TRACE(c.text);
        sent.clear();
        pop.chatInput->text = c.text;
        ASSERT_TRUE(UiInput::TapButton("friendPanelV2/panel/tabPanel1/chatPanel1/sendButton"));
        EXPECT_EQ(sent.size(), c.emitted ? 1u : 0u);
        if (c.emitted) {
            EXPECT_EQ(sent[0].first, "privatechat");
            EXPECT_NE(sent[0].second.find(R"("toUUID":"pal")"), std::string::npos) << sent[0].second;
        }
        EXPECT_EQ(pop.chatInput->text, c.emitted ? "" : c.text) << "a refused text stays";
    }
    EXPECT_TRUE(Chat::privateChatList.empty()) << "no local echo";

    // The conversation list comes back with the remembered tab; a message then is not shown here.
    pop.Hide();
    OpenFriendPanel();
    EXPECT_EQ(ShownTab(pop), 1);
    EXPECT_TRUE(pop.chatPanels[0]->activeSelf());
    EXPECT_EQ(views.back(), "list");
    pop.ShowChat(Message("late", "pal", false));
    // The count stays at the two lines from before, hi and mine, because the conversation panel is
    // closed.
    EXPECT_EQ(added.size(), 2u);
    // This test sets each hook that the pop-up calls here, so none was counted as missing.
    EXPECT_EQ(chat.unset, 0);
}

TEST_F(FriendPanelV2Test, TheTalkTabWithoutTheChatViewsCountsWhatItCouldNotShow) {
    Player("Me");
    FriendPanelV2& pop = OpenFriendPanel();
    pop._OnClickBottomButton(1);
    pop.ChatToTarget("pal", "Rex");
    pop.ShowChat(Message("hi", "pal", false));
    Friend::ChatFriend("pal", "Rex");
    // One for each call above: the tab asks for the conversation list, ChatToTarget for the
    // conversation, ShowChat for adding a line, and ChatFriend for a conversation again.
    EXPECT_EQ(FriendPanelV2::chatViews().unset, 4);
}

TEST_F(FriendPanelV2Test, ASearchWithABadWordIsRefusedWithItsMessage) {
    Player("Me");
    BadWord::tree = std::make_unique<BadWord::AhoCorasickTree>(std::vector<std::string>{"idiot"});
    FriendPanelV2& pop = OpenFriendPanel();
    // The listed word is only part of the nickname, which is enough for a refusal before any
    // request goes out.
    pop.findNickInput->text = "idiot99";
    pop._OnClickFind();
    Settle();
    EXPECT_TRUE(Sent(QuorServerFriend::findnickname).empty());
    EXPECT_EQ(Box().second, BadWord::RefusedMessage);
}
}  // namespace
