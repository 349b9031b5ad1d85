/*
 * Checks the one-line chat display in two settings: alone, on a bare object with two text fields,
 * and as part of the real HUD. Chat lines wait in publicChatQueue until UpdateChatPoll moves them
 * to publicChatList and passes them to the static hook ChatLine::Newchat, which the living line
 * installs itself. In the other direction a click opens the public channel and announces through
 * UnlockLine::CloseLine that the chat's unlock notice may go. Hooks, queues and listeners are
 * static, so both fixtures reset them.
 */
#include "social/ChatLine.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "data/StartMissionProgress.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "engine/ui/UiInput.h"
#include "guide/UnlockLine.h"
#include "social/Chat.h"
#include "social/ChatObj.h"
#include "ui/CanvasRef_Sort_5.h"
#include "ui/GameSceneUi.h"
#include "ui/Game_panel.h"
#include "ui/Popups.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"

namespace {
class ChatLineTest : public testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Chat::ResetForTests();
        GameObject& host = GameObject::Create("chatButton");
        // Adding the component is enough to install the hook; the text fields it writes to are
        // attached by hand, as no template is used here.
        line = &host.AddComponent<ChatLine>();
        line->nicktxt = &GameObject::Create("nick", &host).AddComponent<RichText>();
        line->chattxt = &GameObject::Create("chat", &host).AddComponent<RichText>();
    }
    void TearDown() override {
        Engine::Reset();
        Chat::ResetForTests();
        UnlockLine::ResetForTests();
    }
    ChatLine* line = nullptr;
};

TEST_F(ChatLineTest, OtherPlayersNicksAndTextsShowAsWritten) {
    ASSERT_TRUE(ChatLine::Newchat) << "the line installs itself";
    ChatRecieveProtocol record;
    record.nick = "<color=#FF0000>X</color>";
    // One tag is closed and one left open, so both kinds must reach the screen as plain characters
    // and not as styling.
    record.chat = "<size=200>big</size> <b>bold";
    ChatLine::Newchat(record, ChatChannelType::Public, "", "");
    EXPECT_EQ(line->nicktxt->PlainText(), "<color=#FF0000>X</color>");
    EXPECT_EQ(line->chattxt->PlainText(), "<size=200>big</size> <b>bold");
    EXPECT_EQ(line->ctype, ChatChannelType::Public);
}

TEST_F(ChatLineTest, AClickOpensThePublicChannelAndClosesTheChatsUnlockLine) {
    std::vector<UnlockContentType> closed;
    UnlockLine::CloseLine.AddListener([&closed](UnlockContentType type) { closed.push_back(type); });
    line->_OnClick();
    EXPECT_EQ(Chat::channelType, ChatChannelType::Public);
    EXPECT_EQ(closed, (std::vector<UnlockContentType>{UnlockContentType::Chat}));
}

TEST_F(ChatLineTest, WithoutALineNewchatDoesNothing) {
    // Destroys the line, which must take its hook along, or the next message would call into a
    // dead object. The member line dangles from here on and must not be used.
    Engine::Reset();
    EXPECT_FALSE(ChatLine::Newchat);
    Chat::publicChatQueue.Enqueue(ChatRecieveProtocol{});
    Chat::UpdateChatPoll();
    // The message still reaches the list, so a chat opened later can show it.
    EXPECT_EQ(Chat::publicChatList.size(), 1u);
}

// Records each mission call instead of counting progress, so a test can tell one call from two.
struct CountedMissions : StartMissionProgress {
    std::vector<std::pair<int, int64_t>> added;
    void AddMissionProgress(int kind, int64_t value) override { added.push_back({kind, value}); }
};

// The game scene's UI with the HUD: its chat button is the chat line.
class ChatLineHudTest : public testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Chat::ResetForTests();
        Resources::SetRoot(GAME_CONTENT_DIR);
        GameSceneUi::Build();
        StartMissionProgress::Install(&missions);
        // The HUD is made under the canvas that GameSceneUi::Build has set up, so it has to come
        // after that call.
        hud = GameObject::Instantiate(Game_panel::Template, &CanvasRef_Sort_5::inst()->gameObject())
                  .GetComponent<Game_panel>();
        UnlockLine::CloseLine.AddListener([this](UnlockContentType type) { closed.push_back(type); });
        Engine::Step(0.02);
    }
    void TearDown() override {
        // The installed pointer leads to a member of this fixture, so it is withdrawn before the
        // fixture is destroyed.
        StartMissionProgress::Install(nullptr);
        Engine::Reset();
        Chat::ResetForTests();
        UnlockLine::ResetForTests();
        Popups::ResetForTests();
        UIManager::ResetStatics();
        Game_panel::ResetStatics();
        UiLayout::ResetForTests();
        Resources::ResetForTests();
    }
    Game_panel* hud = nullptr;
    CountedMissions missions;
    std::vector<UnlockContentType> closed;
};

TEST_F(ChatLineHudTest, TheHudsChatLineShowsTheLatestLineAndBothItsTapAndTheUnlockLineOpenThePublicChat) {
    ASSERT_NE(hud->chatButton.Get(), nullptr);
    const ChatLine* line = hud->chatButton->gameObject().GetComponent<ChatLine>();
    ASSERT_NE(line, nullptr);
    ChatRecieveProtocol record;
    record.nick = "Rex";
    record.chat = "hello";
    Chat::publicChatQueue.Enqueue(record);
    // The same record is reused with a new text, so the nick stays "Rex" for both lines and only
    // the text shows which one came last.
    record.chat = "second";
    Chat::publicChatQueue.Enqueue(record);
    Chat::UpdateChatPoll();
    Chat::UpdateChatPoll();
    EXPECT_EQ(line->chattxt->PlainText(), "second");
    EXPECT_EQ(line->nicktxt->PlainText(), "Rex");

    // Both ways into the chat run through the same checks; the name tells in a failure which one
    // broke.
    const std::pair<const char*, std::function<void()>> routes[] = {
        {"the HUD's tap", [] { EXPECT_TRUE(UiInput::TapButton("game_panel/chatButton")); }},
        {"the unlock line", [] {
             UnlockLine& notice = *GameObject::Instantiate(UnlockLine::Template).GetComponent<UnlockLine>();
             UnlockData row;
             row.type = UnlockContentType::Chat;
             // Setup gives the notice its content type, and the click acts on that, so the order
             // matters.
             notice.Setup(row);
             notice.OnClickUnlockNotice();
         }},
    };
    for (const auto& [route, open] : routes) {
        // What the first route left behind would satisfy the checks for the second, so the records
        // are emptied and the channel is set to None before each opening.
        missions.added.clear();
        closed.clear();
        Chat::channelType = ChatChannelType::None;
        open();
        const Chat* pop = Chat::inst();
        ASSERT_NE(pop, nullptr) << route;
        EXPECT_EQ(pop->state, PopupState::Show) << route;
        EXPECT_TRUE(pop->publicChatPanel->activeSelf()) << route;
        EXPECT_EQ(Chat::channelType, ChatChannelType::Public) << route;
        // Two again on the second opening: the rows are not added once more to those of the first.
        ASSERT_EQ(pop->objList.size(), 2u) << route;
        EXPECT_EQ(pop->objList.back()->thisprotocol.chat, "second") << route;
        // Compares the whole list, so opening the chat must count for the mission exactly once,
        // with a value of 1.
        EXPECT_EQ(missions.added, (std::vector<std::pair<int, int64_t>>{{Chat::ChatMission, 1}})) << route;
        EXPECT_EQ(closed, std::vector<UnlockContentType>{UnlockContentType::Chat}) << route;
        // Closes the chat so that the next route has to open it anew.
        Chat::inst()->_OnClickExit();
    }
}
}  // namespace
