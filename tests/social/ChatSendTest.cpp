/*
 * Runs the two send paths, PublicSendChat and SendChat, through a table of inputs without a
 * server. An observer on QuorServerSocket records what would be emitted, and the text passed by
 * reference shows whether the input field is cleared or kept. Sending depends on static state
 * (channel, target, rank flag, bad words), which the fixture and the loop set before each call.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/QuorServer.h"
#include "backend/QuorServerSocket.h"
#include "data/Data.h"
#include "social/BadWord.h"
#include "social/Chat.h"
#include "social/RankData.h"

namespace {
// Picks the function under test: Public calls PublicSendChat, Friend calls SendChat.
enum class Input { Public, Friend };

// The player "Me" (uuid "me-1", profile picture 4, power rank 7) with "idiot" as the one bad word; every emit is
// recorded as event and text.
class ChatSendTest : public testing::Test {
protected:
    void SetUp() override {
        Chat::ResetForTests();
        QuorServerSocket::ResetForTests();
        // The observer captures the fixture, so TearDown resets the socket class before the
        // fixture goes away.
        QuorServerSocket::ObserveSendsForTests(
            [this](const std::string& event, const std::string& text) { sent.emplace_back(event, text); });
        // A tree built from this one word keeps the cases independent of any real word list.
        BadWord::tree = std::make_unique<BadWord::AhoCorasickTree>(std::vector<std::string>{"idiot"});
        QuorServer::userUUID = "me-1";
        QuorServer::userNickname = "Me";
        Data::pbData.newUserInfo.profileImageIndex = 4;
        RankData::rankData_Power_Mine.rank = 7;
    }
    void TearDown() override {
        QuorServerSocket::ResetForTests();
        Chat::ResetForTests();
        BadWord::ResetForTests();
        RankData::ResetForTests();
        Data::Reset();
        QuorServer::userUUID.clear();
        QuorServer::userNickname.clear();
    }
    std::vector<std::pair<std::string, std::string>> sent;
};

TEST_F(ChatSendTest, TheSendStepsDecideWhatIsEmittedAndWhetherTheInputIsKept) {
    struct Case {
        Input input;
        std::string text;
        ChatChannelType channel;
        bool rankCheck;
        // Event and JSON emitted, or nothing.
        std::optional<std::pair<std::string, std::string>> emitted;
        // True when the text must still be in the input after the call.
        bool kept;
    };
    // Four groups of four. The table also holds the same code one character short, which is sent
    // as ordinary chat.
    const std::string coupon = "1NAB-CDEF-GHIJ-KLMN";
    // rankCheck picks the rank sent: "NEW" when off, the power rank "7" when on. Public text goes
    // out on the Public and Private channels alike, while on None it is dropped yet still cleared;
    // friend text goes out even on None. Empty text and bad words are kept and not sent. A coupon
    // is never emitted, but the public input keeps it and the friend input loses it.
    const Case cases[] = {
        {Input::Public, "hello", ChatChannelType::Public, false,
         std::pair<std::string, std::string>{
             "publicchat", R"({"chat":"hello","nick":"Me","fromUUID":"me-1","toUUID":"","profile":4,"rank":"NEW"})"},
         false},
        {Input::Public, "hello", ChatChannelType::Private, true,
         std::pair<std::string, std::string>{
             "publicchat", R"({"chat":"hello","nick":"Me","fromUUID":"me-1","toUUID":"","profile":4,"rank":"7"})"},
         false},
        {Input::Public, "hello", ChatChannelType::None, true, std::nullopt, false},
        {Input::Public, "", ChatChannelType::Public, true, std::nullopt, true},
        {Input::Public, "you idiot", ChatChannelType::Public, true, std::nullopt, true},
        {Input::Public, coupon, ChatChannelType::Public, true, std::nullopt, true},
        {Input::Public, "1NAB-CDEF-GHIJ-KLM", ChatChannelType::Public, true,
         std::pair<std::string, std::string>{"publicchat", R"({"chat":"1NAB-CDEF-GHIJ-KLM","nick":"Me","fromUUID":)"
                                                           R"("me-1","toUUID":"","profile":4,"rank":"7"})"},
         false},
        {Input::Friend, "psst", ChatChannelType::None, false,
         std::pair<std::string, std::string>{
             "privatechat", R"({"chat":"psst","nick":"Me","fromUUID":"me-1","toUUID":"friend-2","profile":4,"rank":"NEW"})"},
         false},
        {Input::Friend, "psst", ChatChannelType::Private, true,
         std::pair<std::string, std::string>{
             "privatechat", R"({"chat":"psst","nick":"Me","fromUUID":"me-1","toUUID":"friend-2","profile":4,"rank":"7"})"},
         false},
        {Input::Friend, "idiot!", ChatChannelType::Private, true, std::nullopt, true},
        {Input::Friend, coupon, ChatChannelType::Private, true, std::nullopt, false},
        {Input::Friend, "", ChatChannelType::Private, true, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.input == Input::Public ? "public " : "friend ") + c.text + " channel " +
                     std::to_string(static_cast<int>(c.channel)) + (c.rankCheck ? " ranked" : " unranked"));
        // Drops the emits of the case before, so the count below is this case's own.
        sent.clear();
        Chat::channelType = c.channel;
        // Set for public cases too, whose expected JSON still has an empty toUUID: only friend
        // messages carry the target.
        Chat::targetIndate = "friend-2";
        Data::pbData.newUserInfo.rankCheck = c.rankCheck;
        // A copy, because the send functions may clear the string they are given and c.text is
        // needed for the comparison.
        std::string input = c.text;
        if (c.input == Input::Public) {
            Chat::PublicSendChat(input);
        } else {
            Chat::SendChat(input);
        }
        if (c.emitted) {
            // Asserted rather than expected, because the next line reads the first element.
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0], *c.emitted);
        } else {
            EXPECT_TRUE(sent.empty());
        }
        EXPECT_EQ(input, c.kept ? c.text : "");
        EXPECT_TRUE(Chat::publicChatList.empty() && Chat::privateChatList.empty()) << "no local echo";
    }
}
}  // namespace
