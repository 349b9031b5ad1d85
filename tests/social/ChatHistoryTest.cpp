/*
 * Hands reply texts to Chat's two history handlers and reads back the static state they change.
 * The public history arrives newest first, is stored oldest first and passes only its newest line
 * to the chat line. The private list adds no lines here; it is checked for the latest time it
 * leaves per sender in the player's data.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "backend/QuorServer.h"
#include "data/Data.h"
#include "engine/core/Engine.h"
#include "engine/time/DateTime.h"
#include "social/Chat.h"
#include "social/ChatLine.h"

namespace {
// Only text, sender and date matter to these tests; the sender's id is what decides whether a line
// counts as the player's own.
nlohmann::json Entry(const std::string& chat, const std::string& from, const std::string& date) {
    return {{"chat", chat}, {"nick", "n"}, {"fromUUID", from}, {"toUUID", ""}, {"profile", "3"},
            {"rank", "2"},  {"postingDate", date}};
}

// The player "me-1" on a device at UTC+9.
class ChatHistoryTest : public testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Chat::ResetForTests();
        QuorServer::userUUID = "me-1";
        // In this notation the minus means east of Greenwich. The offset makes a mix-up of local
        // time and UTC visible, as it would shift a time by nine hours.
        ASSERT_TRUE(SystemClock::SetTimeZone("KST-9"));
        ChatLine::Newchat = [this](const ChatRecieveProtocol& record, ChatChannelType, const std::string&,
                                   const std::string&) { shown.push_back(record.chat); };
    }
    void TearDown() override {
        // The hook captures this fixture and is static, so it must be emptied before the fixture
        // goes.
        ChatLine::Newchat = nullptr;
        Chat::ResetForTests();
        SystemClock::Reset();
        Data::Reset();
        Engine::Reset();
        QuorServer::userUUID.clear();
    }
    std::vector<std::string> shown;
};

TEST_F(ChatHistoryTest, ThePublicHistoryEndsWithItsNewestLineAtItsUtcInstant) {
    // Of the four entries two are dropped, one for a date that cannot be read and one for its
    // absent keys, without costing the good ones around them.
    const nlohmann::json reply = nlohmann::json::array({
        Entry("newest", "me-1", "2026-03-05T09:00:00.000Z"),
        Entry("undated", "other-2", "not a date at all"),
        nlohmann::json{{"chat", "no keys"}},
        Entry("oldest", "other-2", "2026-03-05T08:00:00.000Z"),
    });
    Chat::OnPublicHistory(reply.dump());
    ASSERT_EQ(Chat::publicChatList.size(), 2u);
    EXPECT_EQ(Chat::publicChatList.front().chat, "oldest");
    EXPECT_FALSE(Chat::publicChatList.front().isMine);
    EXPECT_EQ(Chat::publicChatList.back().chat, "newest");
    EXPECT_TRUE(Chat::publicChatList.back().isMine);
    // 09:00 UTC stays 09:00; read as local time it would come out as 18:00 or 00:00.
    EXPECT_EQ(Chat::publicChatList.back().sendMsgTime, DateTime(2026, 3, 5, 9, 0, 0).Ticks());
    EXPECT_EQ(shown, (std::vector<std::string>{"newest"}));

    // The first reply is valid JSON but no array, the second does not parse at all.
    Chat::OnPublicHistory("{\"error\":1}");
    Chat::OnPublicHistory("not json");
    EXPECT_EQ(Chat::publicChatList.size(), 2u) << "a bad reply leaves the list as it was";
}

TEST_F(ChatHistoryTest, ThePrivateListKeepsEachSendersLatestTimeButNotTheOwn) {
    auto& latest = Data::pbData.newUserInfo.chatLatestTime;
    latest["friend-2"] = DateTime(2026, 3, 5, 12, 0, 0).Ticks();
    // friend-3 has its latest time in the middle, so keeping either the first or the last entry
    // would fail. The player's own entry must add no key, which leaves two.
    const nlohmann::json reply = nlohmann::json::array({
        Entry("x", "friend-2", "2026-03-05T10:00:00.000Z"),
        Entry("x", "friend-3", "2026-03-05T10:00:00.000Z"),
        Entry("x", "friend-3", "2026-03-05T11:00:00.000Z"),
        Entry("x", "friend-3", "2026-03-05T10:30:00.000Z"),
        Entry("x", "me-1", "2026-03-05T11:00:00.000Z"),
    });
    Chat::OnPrivateList(reply.dump());
    EXPECT_EQ(latest.size(), 2u);
    EXPECT_EQ(latest["friend-2"], DateTime(2026, 3, 5, 12, 0, 0).Ticks()) << "an older time does not replace it";
    EXPECT_EQ(latest["friend-3"], DateTime(2026, 3, 5, 11, 0, 0).Ticks());
    // It begins as a valid empty array, but the trailing character spoils it; the stored times
    // must survive.
    Chat::OnPrivateList("[]x");
    EXPECT_EQ(latest.size(), 2u);
}
}  // namespace
