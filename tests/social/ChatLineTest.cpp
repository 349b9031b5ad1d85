#include "social/ChatLine.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "guide/UnlockLine.h"
#include "social/Chat.h"

namespace {
class ChatLineTest : public testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Chat::ResetForTests();
        GameObject& host = GameObject::Create("chatButton");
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
    Engine::Reset();
    EXPECT_FALSE(ChatLine::Newchat);
    Chat::publicChatQueue.Enqueue(ChatRecieveProtocol{});
    Chat::UpdateChatPoll();
    EXPECT_EQ(Chat::publicChatList.size(), 1u);
}
}  // namespace
