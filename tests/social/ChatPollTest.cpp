/*
 * Checks the receiving side of chat without a backend: records are queued directly or through
 * OnChatEvent, and UpdateChatPoll moves them into Chat's lists. Public lines are also handed to
 * the ChatLine::Newchat hook, which the fixture replaces with a recorder. The tests pin down the
 * order, the size limits, the filing of private messages, the boast text and the arrival time. All
 * of this state is static, so the fixture resets it around each test.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "backend/QuorServer.h"
#include "backend/QuorServerSocket.h"
#include "backend/ServerManager.h"
#include "data/DBManager.h"
#include "data/Data.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/time/DateTime.h"
#include "engine/ui/RichText.h"
#include "social/Chat.h"
#include "social/ChatLine.h"

namespace {
// Defaults to a public line from somebody else at time 0. isMine is worked out against "me-1", so
// it agrees with the user SetUp signs in.
ChatRecieveProtocol Line(const std::string& text, const std::string& from = "other-2", const std::string& to = "",
                         int64_t ticks = 0) {
    ChatRecieveProtocol record;
    record.nick = "Other";
    record.fromUUID = from;
    record.toUUID = to;
    record.isMine = from == "me-1";
    record.chat = text;
    record.sendMsgTime = ticks;
    return record;
}

// The player "me-1"; every line the HUD's chat line is handed is recorded.
class ChatPollTest : public testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Chat::ResetForTests();
        QuorServer::userUUID = "me-1";
        // The hook captures the fixture, so TearDown has to clear it before the fixture is gone. A
        // record handed over for another channel fails the test here.
        ChatLine::Newchat = [this](const ChatRecieveProtocol& record, ChatChannelType channel, const std::string&,
                                   const std::string&) {
            EXPECT_EQ(channel, ChatChannelType::Public);
            shown.push_back(record.chat);
        };
    }
    void TearDown() override {
        ChatLine::Newchat = nullptr;
        Chat::ResetForTests();
        QuorServerSocket::ResetForTests();
        ServerManager::ResetForTests();
        Engine::Reset();
        SystemClock::Reset();
        Data::Reset();
        QuorServer::userUUID.clear();
    }
    // Texts in the order the hook received them; unlike publicChatList it is not capped, so it can
    // show that nothing was lost.
    std::vector<std::string> shown;
};

// Three public and two private records are queued. The first poll takes "a" and "p1", the second
// "b" and "p2", and the third takes "c" and finds the private queue empty.
TEST_F(ChatPollTest, EachFrameTakesOneRecordPerQueueInArrivalOrder) {
    for (const char* text : {"a", "b", "c"}) Chat::publicChatQueue.Enqueue(Line(text));
    Chat::privateChatQueue.Enqueue(Line("p1", "other-2", "me-1"));
    Chat::privateChatQueue.Enqueue(Line("p2", "other-2", "me-1"));
    Chat::UpdateChatPoll();
    EXPECT_EQ(shown, (std::vector<std::string>{"a"}));
    EXPECT_EQ(Chat::privateChatList["other-2"].size(), 1u);
    Chat::UpdateChatPoll();
    Chat::UpdateChatPoll();
    EXPECT_EQ(shown, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(Chat::privateChatList["other-2"].size(), 2u);
    EXPECT_EQ(Chat::publicChatList.size(), 3u);
    EXPECT_EQ(Chat::publicChatQueue.Count(), 0u);
}

// The first half pushes from a second thread while this one polls, and expects each record once
// and in order. The second half overfills a queue with no polling at all.
TEST_F(ChatPollTest, RecordsPushedWhilePollingArriveOnceEachAndAFloodIsBounded) {
    constexpr int Pushed = 150;
    // Keeps the first half below the queue's limit, so a missing record means a loss between
    // threads and not the intended dropping of the oldest.
    static_assert(Pushed < static_cast<int>(ChatQueue<ChatRecieveProtocol>::Limit));
    std::atomic<bool> go{false};
    // Spins until the flag is set, so that pushing and polling overlap instead of running one
    // after the other.
    std::thread socket([&go] {
        while (!go.load()) std::this_thread::yield();
        for (int i = 0; i < Pushed; ++i) {
            QuorServerSocket::OnChatEvent(
                "publicchat", nlohmann::json::array({nlohmann::json{{"nick", "n"},
                                                                    {"fromUUID", "other-2"},
                                                                    {"toUUID", ""},
                                                                    {"rank", "1"},
                                                                    {"profile", 1},
                                                                    {"chat", std::to_string(i)}}}));
        }
    });
    go.store(true);
    // The frame cap turns a lost record into a failed check instead of an endless loop.
    for (int frame = 0; frame < 100000 && static_cast<int>(shown.size()) < Pushed; ++frame) {
        Chat::UpdateChatPoll();
        if (shown.size() < Pushed) std::this_thread::yield();
    }
    // Once the producer is done, one more poll would bring out a surplus record, and the count
    // below would then be over 150.
    socket.join();
    Chat::UpdateChatPoll();
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(Pushed));
    for (int i = 0; i < Pushed; ++i) EXPECT_EQ(shown[i], std::to_string(i));
    // All 150 went through the hook, but the list keeps only its newest MaxLines.
    EXPECT_EQ(Chat::publicChatList.size(), Chat::MaxLines);

    const std::size_t limit = ChatQueue<ChatRecieveProtocol>::Limit;
    // Pushes 50 more than fit: records 0 to 49 are dropped, so the first one left reads "50".
    for (std::size_t i = 0; i < limit + 50; ++i) Chat::bragChatQueue.Enqueue(Line(std::to_string(i)));
    EXPECT_EQ(Chat::bragChatQueue.Count(), limit);
    EXPECT_EQ(Chat::bragChatQueue.TryDequeue()->chat, "50") << "the oldest make room";
}

// With 45 lines and room for 30, the first 15 (0 to 14) go, leaving 15 to 44.
TEST_F(ChatPollTest, ListsConversationsAndTextsKeepTheirNewestWithinBounds) {
    for (int i = 0; i < 45; ++i) Chat::publicChatQueue.Enqueue(Line(std::to_string(i)));
    for (int i = 0; i < 45; ++i) Chat::UpdateChatPoll();
    ASSERT_EQ(Chat::publicChatList.size(), 30u);
    EXPECT_EQ(Chat::publicChatList.front().chat, "15");
    EXPECT_EQ(Chat::publicChatList.back().chat, "44");

    // "é" is two bytes: a cut never splits it.
    std::string longText(Chat::MaxTextLength - 1, 'x');
    longText += "éé";
    ChatRecieveProtocol flood = Line(longText);
    flood.nick = std::string(500, 'n');
    const ChatRecieveProtocol bounded = Chat::Bounded(flood);
    EXPECT_EQ(bounded.chat, std::string(Chat::MaxTextLength - 1, 'x'));
    // The nick is made of single-byte letters, so its cut lands exactly on the limit.
    EXPECT_EQ(bounded.nick.size(), Chat::MaxNickLength);
}

// The partner is the recipient when the sender is "me-1" and the sender when the recipient is
// "me-1". A message between two others, or one without a recipient, leaves neither a conversation
// nor a chat time.
TEST_F(ChatPollTest, PrivateMessagesAreFiledUnderThePartnerAndOthersAreDropped) {
    struct Case {
        std::string from, to, text;
        // The conversation it is filed under, or empty when dropped.
        std::string filedUnder;
    };
    const Case cases[] = {
        {"me-1", "friend-2", "mine", "friend-2"},
        {"friend-3", "me-1", "theirs", "friend-3"},
        {"stranger-4", "stranger-5", "overheard", ""},
        {"me-1", "", "to nobody", ""},
    };
    // Raised before each use, so every case has its own time (1001 for the first) and a stale
    // value cannot match.
    int64_t ticks = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Both maps are emptied so that the size check counts this case alone.
        Chat::privateChatList.clear();
        Data::pbData.newUserInfo.chatLatestTime.clear();
        Chat::privateChatQueue.Enqueue(Line(c.text, c.from, c.to, ++ticks));
        Chat::UpdateChatPoll();
        if (c.filedUnder.empty()) {
            EXPECT_TRUE(Chat::privateChatList.empty());
            EXPECT_TRUE(Data::pbData.newUserInfo.chatLatestTime.empty());
            continue;
        }
        ASSERT_EQ(Chat::privateChatList.size(), 1u);
        EXPECT_EQ(Chat::privateChatList[c.filedUnder].back().chat, c.text);
        EXPECT_EQ(Data::pbData.newUserInfo.chatLatestTime[c.filedUnder], ticks);
    }
    EXPECT_TRUE(shown.empty()) << "private lines never reach the public chat line";
}

// Each peer writes once, at times rising from 100, so a lower number means an older peer. Five
// more than MaxChatTimes push out peer-0 to peer-4, and peer-5 is the oldest one kept.
// Conversations have a limit of their own.
TEST_F(ChatPollTest, TheSavedChatTimesAndConversationsDropTheOldestPeers) {
    const int peers = static_cast<int>(Chat::MaxChatTimes) + 5;
    for (int i = 0; i < peers; ++i) {
        Chat::privateChatQueue.Enqueue(Line("hi", "peer-" + std::to_string(i), "me-1", 100 + i));
        // Polls after every push, since a call takes only one private record.
        Chat::UpdateChatPoll();
    }
    const auto& times = Data::pbData.newUserInfo.chatLatestTime;
    EXPECT_EQ(times.size(), Chat::MaxChatTimes);
    EXPECT_FALSE(times.contains("peer-4"));
    EXPECT_TRUE(times.contains("peer-5"));
    EXPECT_EQ(Chat::privateChatList.size(), Chat::MaxConversations);
    EXPECT_TRUE(Chat::privateChatList.contains("peer-" + std::to_string(peers - 1)));
}

TEST_F(ChatPollTest, ABoastNamesAKnownItemWithItsGradeColourAndAnEscapedNick) {
    // BragNotice is not handed this store, so it has to stay alive until the loop is over.
    DBManager store;
    NewPuppyInfo puppy(7, 1);
    puppy.nameEng = "Corgi";
    puppy.grade = "S";
    puppy.gradeIndex = 3;
    store.puppyInfoList.push_back(puppy);
    // A listed puppy whose gradeIndex of 5 must yield no notice, although its id is found.
    NewPuppyInfo offScale(8, 2);
    offScale.gradeIndex = 5;
    store.puppyInfoList.push_back(offScale);
    struct Case {
        std::string chat;
        std::optional<std::string> shownPlain;
    };
    // The middle field is the puppy's id: 7 is Corgi, 8 is the one with the unusable grade, 9 is
    // not listed and x is no number. A text with fewer than three fields, or none, gives no notice
    // either.
    const Case cases[] = {
        {"0,7,0", "<color=#FF0000>X</color> has obtained S grade Corgi."},
        {"4,7,0", std::nullopt},
        {"0,9,0", std::nullopt},
        {"0,8,0", std::nullopt},
        {"2,7,3", std::nullopt},
        {"0,x,0", std::nullopt},
        {"0,7", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chat);
        ChatRecieveProtocol brag = Line(c.chat);
        // The nick carries markup of its own. StripTags would remove it if it had been inserted
        // raw, so finding it whole in the plain text shows that it was escaped.
        brag.nick = "<color=#FF0000>X</color>";
        const std::optional<std::string> notice = Chat::BragNotice(brag);
        ASSERT_EQ(notice.has_value(), c.shownPlain.has_value());
        if (!notice) continue;
        EXPECT_EQ(RichText::StripTags(*notice), *c.shownPlain);
        // The colour is looked for in the unstripped notice, since stripping takes the tag away.
        EXPECT_NE(notice->find("<color=#FFD963>"), std::string::npos) << *notice;
    }
}

TEST_F(ChatPollTest, ArrivalsAreStampedWithTheServerClockInUtc) {
    // In this POSIX notation the sign is reversed: "KST-9" is nine hours ahead of UTC. The offset
    // makes any mix-up of local time and UTC visible.
    ASSERT_TRUE(SystemClock::SetTimeZone("KST-9"));
    SystemClock::SetFixedUtc(DateTime(2026, 1, 1, 0, 0, 0));
    EXPECT_EQ(QuorServerSocket::ArrivalTicks(), DateTime(2026, 1, 1, 0, 0, 0).Ticks())
        << "before the server time the device's UTC clock stands in";

    ServerManager& server = GameObject::Create("ServerManager").AddComponent<ServerManager>();
    // Keeps the start routine from running, so the time set by hand below stays in place.
    server.runsStartRoutine = false;
    // The server clock reads device time: 18:00 at UTC+9 is 09:00 UTC.
    server.servertime = DateTime(2026, 3, 5, 18, 0, 0);
    // Polls once with the new server time in place; the queue is still empty, so no record is
    // consumed.
    Chat::UpdateChatPoll();
    // The profile comes as text here and as a number in the threaded test; both forms are
    // accepted.
    QuorServerSocket::OnChatEvent("publicchat", nlohmann::json::array({nlohmann::json{{"nick", "n"},
                                                                                      {"fromUUID", "other-2"},
                                                                                      {"toUUID", ""},
                                                                                      {"rank", "1"},
                                                                                      {"profile", "2"},
                                                                                      {"chat", "hi"}}}));
    // Taken from the queue before any poll, so the time checked is the one stamped on arrival.
    const std::optional<ChatRecieveProtocol> record = Chat::publicChatQueue.TryDequeue();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->sendMsgTime, DateTime(2026, 3, 5, 9, 0, 0).Ticks());
    EXPECT_EQ(Chat::PostingTicks("2026-03-05T09:00:00.000Z"), DateTime(2026, 3, 5, 9, 0, 0).Ticks())
        << "history dates stay UTC";
}
}  // namespace
