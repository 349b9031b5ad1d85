/*
 * Stores chat messages straight into the server's database, then reads them back through the
 * public, private list and private detail routes. The checks cover order, record shape and who may
 * see a private conversation.
 */
#include "data/DateText.h"
#include "devserver/ChatRoutes.h"
#include "devserver/Database.h"
#include "engine/time/DateTime.h"
#include "tests/devserver/DevServerTest.h"

namespace {
using nlohmann::json;

struct ChatHistoryTest : DevServerTest {
    // Despite its name, sender sends nothing: it is the outsider to the conversation between first
    // and second.
    std::string sender, first, second;

    void SetUp() override {
        DevServerTest::SetUp();
        sender = Guest("chat-quiet");
        first = Guest("chat-first");
        second = Guest("chat-second");
    }
};

// Public chat newest first; a private conversation only to its two players.
TEST_F(ChatHistoryTest, ChatHistoriesShowTheirMessagesNewestFirst) {
    {
        std::string error;
        auto db = Database::Open(server.DbPath(), error);
        ASSERT_TRUE(db) << error;
        // Each later message adds 10'000'000 ticks to this time, so no two share a time and newest
        // first has one right answer.
        const int64_t at = DateTime(2024, 5, 1, 9, 30, 0).Ticks();
        ASSERT_TRUE(ChatRoutes::Store(*db, first, "", "Rex", "3", 2, "hello", at));
        ASSERT_TRUE(ChatRoutes::Store(*db, second, "", "Bo", "", 0, "hi all", at + 10'000'000));
        ASSERT_TRUE(ChatRoutes::Store(*db, first, second, "Rex", "", 2, "psst", at + 20'000'000));
        ASSERT_TRUE(ChatRoutes::Store(*db, second, first, "Bo", "", 0, "yes?", at + 30'000'000));
    }
    const json publicChat = Call("/api/chat/getpublic", {{"validId", ValidId}});
    // Four messages are stored but only the two with an empty recipient are public.
    ASSERT_EQ(publicChat.size(), 2u) << publicChat;
    EXPECT_EQ(publicChat[0]["chat"], "hi all");
    // Comparing the whole object also catches extra or missing fields, and shows that rank stays
    // text while profile is a number.
    EXPECT_EQ(publicChat[1], (json{{"nick", "Rex"},
                                   {"fromUUID", first},
                                   {"toUUID", ""},
                                   {"rank", "3"},
                                   {"profile", 2},
                                   {"chat", "hello"},
                                   {"postingDate", "2024-05-01T09:30:00.000Z"}}));
    EXPECT_EQ(DateText::TryParse(publicChat[1]["postingDate"]).has_value(), true) << "the game reads the date";

    const json list = Call("/api/chat/getprivatelist", {{"validId", ValidId}, {"uuid", first}});
    // The list holds one entry per conversation, its latest message: "psst" and "yes?" went
    // opposite ways between the same two players, so only "yes?" appears.
    ASSERT_EQ(list.size(), 1u) << list;
    EXPECT_EQ(list[0]["chat"], "yes?");
    EXPECT_EQ(Call("/api/chat/getprivatelist", {{"validId", ValidId}, {"uuid", sender}}), json::array());

    // Asked from second's side, the detail holds both directions of the conversation.
    const json detail = Call("/api/chat/getprivate", {{"validId", ValidId}, {"uuid", second}, {"fromuuid", first}});
    ASSERT_EQ(detail.size(), 2u) << detail;
    EXPECT_EQ(detail[0]["chat"], "yes?");
    EXPECT_EQ(detail[1]["chat"], "psst");
    EXPECT_EQ(Call("/api/chat/getprivate", {{"validId", ValidId}, {"uuid", sender}, {"fromuuid", first}}),
              json::array());
}

}  // namespace
