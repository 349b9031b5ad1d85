/*
 * Drives the public chat pop-up and the menu on a chat line through their own methods and
 * simulated taps, then reads back rows, labels, message box and sent events. The first fixture
 * makes one pop-up from its template with a fixed unlock stage and records the name of each socket
 * event; the second builds the game scene's UI, because the line menu answers through the shared
 * message box and the profile panel. Chat lists, player data and the player's id are static state,
 * so the fixtures reset what they use, or one test would see the rows and bans of another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/QuorServer.h"
#include "backend/QuorServerSocket.h"
#include "data/Data.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/ui/UiInput.h"
#include "guide/UnlockData.h"
#include "guide/UnlockPop.h"
#include "social/Chat.h"
#include "social/ChatConfigPop.h"
#include "social/ChatObj.h"
#include "social/Friend.h"
#include "social/FriendProfilePanel.h"
#include "ui/GameSceneUi.h"
#include "ui/Popups.h"
#include "ui/Pubilc_popup_panel.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
// One id serves as both nickname and UUID, so a test names a sender once. The line counts as the
// player's own when that id is "me", the value both fixtures put in QuorServer::userUUID; the two
// must stay equal.
ChatRecieveProtocol Line(const std::string& from, const std::string& text) {
    ChatRecieveProtocol record;
    record.nick = from;
    record.fromUUID = from;
    record.isMine = from == "me";
    record.chat = text;
    return record;
}

// The chat pop-up made from its template, the player "me"; the chat opens at 1-5.
class ChatViewTest : public testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Chat::ResetForTests();
        QuorServerSocket::ResetForTests();
        // The observer captures this fixture and writes into its list, so TearDown has to reset
        // the socket before the fixture is gone.
        QuorServerSocket::ObserveSendsForTests([this](const std::string& event, const std::string&) { sent.push_back(event); });
        QuorServer::userUUID = "me";
        // The unlock row is in place before the pop-up is made and shown, so the pop-up can't read
        // another stage first.
        UnlockData::SetRowForTests(UnlockContentType::Chat, 1, 5);
        pop = GameObject::Instantiate(Chat::Template).GetComponent<Chat>();
        pop->gameObject().SetActive(true);
    }
    void TearDown() override {
        Engine::Reset();
        Chat::ResetForTests();
        QuorServerSocket::ResetForTests();
        UnlockPop::ResetForTests();
        Data::Reset();
        QuorServer::userUUID.clear();
    }

    // The texts of the shown rows, top to bottom.
    std::vector<std::string> Shown() const {
        std::vector<std::string> texts;
        // Hidden rows are skipped, and the child order gives the order on screen.
        for (GameObject* row : pop->publicParent->children())
            if (row->activeSelf()) texts.push_back(row->GetComponent<ChatObj>()->thisprotocol.chat);
        return texts;
    }

    Chat* pop = nullptr;
    std::vector<std::string> sent;
};

TEST_F(ChatViewTest, FortyFiveLinesShowTheNewestThirtyInRecycledRows) {
    for (int i = 0; i < 45; ++i) pop->ShowPublicChat(Line("other", std::to_string(i)));
    std::vector<std::string> newest;
    for (int i = 15; i < 45; ++i) newest.push_back(std::to_string(i));
    EXPECT_EQ(Shown(), newest);
    EXPECT_EQ(pop->objList.size(), 30u);
    // One row beyond the shown ones was ever made: the pool hands the oldest back each time.
    EXPECT_EQ(pop->publicParent->children().size() + pop->offParent->children().size(), 31u);

    // Opening the public channel again shows the stored list, the same rows taken again.
    Chat::publicChatList.clear();
    for (int i = 0; i < 3; ++i) Chat::publicChatList.push_back(Line(i == 1 ? "me" : "other", "again " + std::to_string(i)));
    pop->ShowChat();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"again 0", "again 1", "again 2"}));
    // With 31 rows made and three in use, 28 are parked. A row queued twice would make the queue
    // longer than the parent's child count and could later be handed to two lines at once.
    EXPECT_EQ(pop->chatQueue.size(), pop->offParent->children().size()) << "each parked row pooled once";
    // Child 1 is "again 1", the one stored line sent by "me", so it must use the player's side of
    // the row and its right padding.
    const ChatObj& own = *pop->publicParent->children()[1]->GetComponent<ChatObj>();
    EXPECT_TRUE(own.mineObj->activeSelf());
    EXPECT_FALSE(own.yourObj->activeSelf());
    EXPECT_EQ(own.hl.right, ChatObj::MINEPADDING);

    // Lines after that keep recycling distinct rows: never one row for two lines.
    for (int i = 0; i < 40; ++i) pop->ShowPublicChat(Line("other", "later " + std::to_string(i)));
    // The three "again" rows and 40 new lines make 43, so the oldest 13 leave: those three and
    // "later 0" to "later 9".
    std::vector<std::string> latest;
    for (int i = 10; i < 40; ++i) latest.push_back("later " + std::to_string(i));
    EXPECT_EQ(Shown(), latest);
    EXPECT_EQ(pop->publicParent->children().size() + pop->offParent->children().size(), 31u);
}

TEST_F(ChatViewTest, ARowShowsOtherPlayersTextsAsWritten) {
    ChatRecieveProtocol line = Line("x", "<size=90>big</size>");
    line.nick = "<color=#FF0000>X</color>";
    line.rank = "<b>3";
    pop->ShowPublicChat(line);
    const ChatObj& row = *pop->objList.front().Get();
    // The label is the nickname, a space and the rank in square brackets. Finding the tags in the
    // plain text shows that they were taken as letters and not as styling.
    EXPECT_EQ(row.names[1]->PlainText(), "<color=#FF0000>X</color> [<b>3]");
    EXPECT_EQ(row.chats[1]->PlainText(), "<size=90>big</size>");
}

TEST_F(ChatViewTest, BlockingASenderHidesHisNewLinesOnlyAndNeverTheOwn) {
    pop->ShowPublicChat(Line("rex", "before"));
    ChatConfigPop& menu = *GameObject::Instantiate(ChatConfigPop::Template).GetComponent<ChatConfigPop>();
    menu.Setup(Line("rex", "before"));
    // Two clicks in a row must leave one entry: a sender who is already on the list isn't added
    // again.
    menu._OnClickChatBan();
    menu._OnClickChatBan();
    EXPECT_EQ(Data::pbData.newUserInfo.friendBanList, std::vector<std::string>{"rex"});
    menu.Setup(Line("me", "mine"));
    menu._OnClickChatBan();
    EXPECT_EQ(Data::pbData.newUserInfo.friendBanList, std::vector<std::string>{"rex"}) << "no blocking oneself";

    // The ban list is applied as a line arrives. "before" keeps its row, while "after" gets none
    // and doesn't come back when the list is cleared further down.
    pop->ShowPublicChat(Line("rex", "after"));
    pop->ShowPublicChat(Line("me", "mine"));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"before", "mine"}));
    Data::pbData.newUserInfo.friendBanList.clear();
    pop->ShowPublicChat(Line("rex", "unblocked"));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"before", "mine", "unblocked"}));
}

TEST_F(ChatViewTest, TheInputSendsOnlyOnceTheChatIsUnlocked) {
    // 1-4 is one stage short of the unlock; 1-5 itself already counts as reached.
    const struct {
        int chapter, stage;
        bool usable;
    } cases[] = {{1, 4, false}, {1, 5, true}};
    pop->SetActiveChat(ChatChannelType::Public);
    for (const auto& c : cases) {
        Data::pbData.newUserInfo.bestChapter = c.chapter;
        Data::pbData.newUserInfo.bestStage = c.stage;
        // Cleared for each case, so the count below holds nothing from opening the channel or from
        // the case before.
        sent.clear();
        // A frame runs between the new progress and the checks, which lets the pop-up follow the
        // change.
        Engine::Step(0.02);
        pop->publicchatInputField->text = "hello";
        pop->PublicSendChat();
        EXPECT_EQ(sent.size(), c.usable ? 1u : 0u) << c.stage;
        // A refused send leaves the typed text in the field, while a sent one empties it.
        EXPECT_EQ(pop->publicchatInputField->text, c.usable ? "" : "hello") << c.stage;
        EXPECT_EQ(pop->sendBtn->interactable, c.usable);
        // The hint names the unlock stage while the chat is locked and drops it once usable, so
        // "stage found" must be the opposite of usable.
        EXPECT_EQ(pop->chatTempText->text.find("1 - 5") != std::string::npos, !c.usable) << pop->chatTempText->text;
    }
}
}  // namespace

namespace {
// The line menu over the game scene's UI, its message box real; "amy" is the player's one friend.
class ChatMenuTest : public testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        QuorServer::userUUID = "me";
        Resources::SetRoot(GAME_CONTENT_DIR);
        GameSceneUi::Build();
        // A Friend instance may exist already, so one is created only if there is none. Replacing
        // its list makes amy the single person whose profile the menu may open.
        Friend* friends = Friend::Instance();
        if (!friends) friends = &GameObject::Create("friend").AddComponent<Friend>();
        PublicUserInfoData amy;
        amy.ownerUUID = "amy";
        amy.nickname = "Amy";
        friends->friendPublicUserInfoDataList = {amy};
    }
    void TearDown() override {
        Engine::Reset();
        Friend::ResetForTests();
        Popups::ResetForTests();
        UIManager::ResetStatics();
        UiLayout::ResetForTests();
        Resources::ResetForTests();
        Data::Reset();
        QuorServer::userUUID.clear();
    }
    // An empty string stands for no message: the box is hidden or its title is blank. The info is
    // read as plain text, so a name with tags can be compared as written.
    static std::string Box() {
        const Pubilc_popup_panel* box = UIManager::Instance()->public_popup_panel.Get();
        if (!box->gameObject().activeSelf() || box->titleText->text->text.empty()) return "";
        return box->titleText->text->text + ": " + box->infoText->text->PlainText();
    }
};

TEST_F(ChatMenuTest, TheMenuRefusesWhatCannotBeDoneAndOnlyReports) {
    const struct {
        const char* from;
        const char* button;
        std::string box;
    } cases[] = {
        {"me", "banButton", "Error: You can't block yourself"},
        {"me", "addFriendButton", "Error: You can't add yourself as a friend."},
        {"rex", "viewButton", "Error: You must register friend to view profile"},
        {"<b>rex", "reportButton", "Error: You have reported <b>rex."},
        {"amy", "viewButton", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " " + c.button);
        // Blank texts wipe the message of the case before. Without this, "amy", who expects no
        // box, could still find the report message about "<b>rex".
        UIManager::Instance()->public_popup_panel->SetVisiblePanel(0, "", "");
        ChatConfigPop::Open(Line(c.from, "hi"));
        ASSERT_TRUE(UiInput::TapButton(std::string("chatConfigPop/panel/") + c.button));
        EXPECT_EQ(Box(), c.box);
        // Checked after each case: neither a refused tap nor a report may put someone on the ban
        // list.
        EXPECT_TRUE(Data::pbData.newUserInfo.friendBanList.empty());
    }
    // "rex" was turned away at the friend check, so the profile left open after the loop must hold
    // amy's data.
    const FriendProfilePanel* profile = FriendProfilePanel::Get();
    ASSERT_NE(profile, nullptr);
    ASSERT_TRUE(profile->publicUserInfo);
    EXPECT_EQ(profile->publicUserInfo->ownerUUID, "amy") << "a friend's profile opens";
    EXPECT_TRUE(profile->gameObject().activeSelf());
}
}  // namespace
