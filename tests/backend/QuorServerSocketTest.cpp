/*
 * Runs the chat link and the server's pushes against a local backend, and checks without any
 * server how chat records are written and read. The fixture tests sign in first, because the login
 * gives the id and session the link joins with, then connect, then step frames until the awaited
 * state shows. What the link receives lands in queues that the main thread empties: chat records
 * in Chat's queues, pushed work in QuorServer::serverAction. The tests look at those queues, at
 * the backend's request log and at its list of socket events.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "backend/ChatRecieveProtocol.h"
#include "backend/ChatSendProtocol.h"
#include "backend/QuorServerSocket.h"
#include "data/Data.h"
#include "social/Chat.h"
#include "tests/backend/DevServerFixture.h"

namespace {
using Json = nlohmann::json;

// The sent record is compared as whole text, so the order of the keys counts as well as their
// values. The received side goes through a table of payloads, each checked for being read or
// refused.
TEST(ChatRecords, ASentRecordHasItsSixKeysInOrderAndAReceivedOneReadsObjectsAndStrings) {
    const ChatSendProtocol sent{"hi", "Pip", "u1", "", 3, "NEW"};
    EXPECT_EQ(sent.ToJson(), R"({"chat":"hi","nick":"Pip","fromUUID":"u1","toUUID":"","profile":3,"rank":"NEW"})");

    struct Case {
        const char* name;
        Json payload;
        bool read;
        int profile;
        bool isMine;
    };
    const Json full = Json::parse(R"({"nick":"Pip","fromUUID":"me","toUUID":"","rank":"7","profile":3,"chat":"hi"})");
    // Each variant is a copy of the full record with one thing changed, so a wrong result points
    // at that one field.
    Json stringProfile = full;
    stringProfile["profile"] = "12";
    // A fraction is refused as a whole record; 1.5 is not cut down to 1.
    Json fractional = full;
    fractional["profile"] = 1.5;
    Json wordProfile = full;
    wordProfile["profile"] = "twelve";
    Json other = full;
    other["fromUUID"] = "someone";
    // The full record has an empty toUUID and is read. Here the key itself is gone and the record
    // is refused, so an empty value and an absent key are different cases.
    Json missing = full;
    missing.erase("toUUID");
    const Case cases[] = {
        {"an object", full, true, 3, true},
        {"a string holding the object", full.dump(), true, 3, true},
        {"profile as digits", stringProfile, true, 12, true},
        {"another sender", other, true, 3, false},
        {"profile with a fraction", fractional, false, 0, false},
        {"profile in words", wordProfile, false, 0, false},
        {"a missing key", missing, false, 0, false},
        {"a string that is no object", Json("hello"), false, 0, false},
        {"an array", Json::array({full}), false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // "me" is the reader's own id: the record counts as his when fromUUID equals it, as in the
        // full record but not with "someone". The 42 is the receive time and must come back
        // unchanged in sendMsgTime.
        const auto record = ChatRecieveProtocol::Parse(c.payload, "me", 42);
        ASSERT_EQ(record.has_value(), c.read);
        // A refused payload leaves no record to look into; the profile and isMine of those rows
        // only fill the table.
        if (!record) continue;
        EXPECT_EQ(record->profile, c.profile);
        EXPECT_EQ(record->isMine, c.isMine);
        EXPECT_EQ(record->sendMsgTime, 42);
        EXPECT_EQ(record->chat, "hi");
    }
}

// The game's chat link against the local backend's real peer, which knows each link's player from its session.
class QuorServerSocketTest : public DevServerFixture {
protected:
    QuorServerSocketTest() : DevServerFixture({}, true) {}

    void SetUp() override {
        DevServerFixture::SetUp();
        // A fatal assertion in the base SetUp ends only that function, so the failure is asked for
        // here before devserver is used.
        if (HasFatalFailure()) return;
        Chat::ResetForTests();
        // Both addresses lead to the same backend, so the link arrives there whichever of the two
        // the settings select.
        for (const char* key : {"env.serverSocketUrl", "env.serverSocketUrldev"}) {
            Settings::Set(key, devserver.SocketUrl());
        }
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the link first, then the chat queues it fills,
        // then the fixture.
        QuorServerSocket::ResetForTests();
        Chat::ResetForTests();
        DevServerFixture::TearDown();
    }

    // A second player's link: a fresh guest with its own session, joined as that player.
    std::unique_ptr<SocketIoClient> OtherPlayer(std::string& uuid, std::vector<Json>& seen, std::mutex& mutex) {
        // Posted through devserver and not through QuorServer, whose static userUUID stands for
        // the player signed in by the test.
        const auto reply = devserver.Post(QuorServer::login, {{"validId", QuorServer::ValidId()},
                                                              {"userId", "other-guest"},
                                                              {"userPw", GuestPassword},
                                                              {"userLoginType", "guest"}});
        const Json login = Json::parse(reply ? reply->body : "", nullptr, false);
        uuid = login.value("uuid", "");
        const std::string token = login.value("sessionToken", "");
        SocketIoClient::Options options;
        // The id and token are captured by value, since the client keeps this function after
        // OtherPlayer has returned.
        options.auth = [uuid, token] { return Json{{"uuid", uuid}, {"token", token}}; };
        auto client = std::make_unique<SocketIoClient>(devserver.SocketUrl(), options);
        for (const char* event : {"publicchat", "privatechat"}) {
            // The handler keeps references to the caller's list and mutex, so both must outlive
            // the returned client. Readers of the list take the same mutex.
            client->On(event, [&seen, &mutex, event](const Json& args) {
                std::lock_guard lock(mutex);
                seen.push_back({{"event", event}, {"args", args}});
            });
        }
        // The handlers are in place before the link opens, so no early message is missed.
        client->Connect();
        return client;
    }

    bool Push(const std::string& event) const { return devserver.SocketPush(event); }
    Json PeerEvents() const { return devserver.SocketEvents(); }
};
}  // namespace

// The link joins as the signed-in player: it answers the server's identity request, its own chat comes back
// marked as its own and stamped with its own id whatever the record claimed, a friend's private message reaches
// its private queue, and the frame's poll takes one record per queue.
TEST_F(QuorServerSocketTest, ChatTravelsBetweenTwoPlayersStampedWithTheSender) {
    SignIn("socket-guest");
    QuorServerSocket::ConnectChat();
    ASSERT_TRUE(StepUntil([] { return QuorServerSocket::client_Chat->IsConnected(); }));
    const std::string me = QuorServer::userUUID;
    // A connected link has not necessarily answered yet, so this waits on the peer's own event
    // list for a userinfo event whose first argument contains this player's id.
    ASSERT_TRUE(StepUntil([&] {
        for (const Json& each : PeerEvents())
            if (each.value("event", "") == "userinfo" &&
                each["args"][0].get<std::string>().find(me) != std::string::npos)
                return true;
        return false;
    })) << "the identity request was answered";

    std::string friendUuid;
    std::vector<Json> friendSaw;
    std::mutex mutex;
    // Declared after the list and the mutex, so it is destroyed before them and its handler never
    // writes into a dead list.
    auto other = OtherPlayer(friendUuid, friendSaw, mutex);
    // The friend must be on the link before the chat is sent, or the message could go out without
    // him.
    ASSERT_TRUE(StepUntil([&] { return other->IsConnected(); }));

    // The record claims a false nick and sender id. Coming back with the real id shows that the
    // claim is replaced on the way.
    QuorServerSocket::SendChat(ChatSendProtocol{"hello", "forged", "not-me", "", 3, "NEW"}.ToJson());
    ASSERT_TRUE(StepUntil([] { return Chat::publicChatQueue.Count() == 1; }));
    // Taking the record out leaves the public queue empty, which the count after the poll below
    // relies on.
    const auto mine = Chat::publicChatQueue.TryDequeue();
    EXPECT_TRUE(mine->isMine);
    EXPECT_EQ(mine->fromUUID, me);
    EXPECT_EQ(mine->chat, "hello");
    ASSERT_TRUE(StepUntil([&] {
        std::lock_guard lock(mutex);
        return !friendSaw.empty();
    }));
    {
        // The lock lives in a scope of its own, so the friend's handler is not blocked during the
        // waits that follow.
        std::lock_guard lock(mutex);
        EXPECT_EQ(friendSaw[0]["args"][0].value("fromUUID", ""), me) << "stamped by the server, not the sender";
    }

    // The fourth field names the receiver, here the signed-in player; the nick and sender id are
    // left empty.
    other->Emit("privatechat", Json::array({ChatSendProtocol{"psst", "", "", me, 4, "1"}.ToJson()}));
    ASSERT_TRUE(StepUntil([] { return Chat::privateChatQueue.Count() == 1; }));
    // Two public records and one private one are waiting. One poll moves one from each queue, so
    // each list holds one and one public record stays behind.
    Chat::publicChatQueue.Enqueue(*mine);
    Chat::publicChatQueue.Enqueue(*mine);
    Chat::UpdateChatPoll();
    EXPECT_EQ(Chat::publicChatList.size(), 1u);
    EXPECT_EQ(Chat::privateChatList.size(), 1u);
    EXPECT_EQ(Chat::publicChatQueue.Count(), 1u) << "one record per queue per frame";
}

// A link without a player's session is heard by nobody.
TEST_F(QuorServerSocketTest, ALinkWithoutASessionIsNotRelayed) {
    SignIn("socket-guest");
    QuorServerSocket::ConnectChat();
    ASSERT_TRUE(StepUntil([] { return QuorServerSocket::client_Chat->IsConnected(); }));
    SocketIoClient stranger(devserver.SocketUrl(), {});
    stranger.Connect();
    // The link itself is accepted without a session; what the test denies it is being relayed.
    ASSERT_TRUE(StepUntil([&] { return stranger.IsConnected(); }));
    stranger.Emit("publicchat", Json::array({ChatSendProtocol{"spam", "x", "y", "", 1, ""}.ToJson()}));
    // The player's own message ends the wait. Without it, showing that nothing arrived from the
    // stranger would take a pause of guessed length.
    QuorServerSocket::SendChat(ChatSendProtocol{"after", "", "", "", 1, ""}.ToJson());
    ASSERT_TRUE(StepUntil([] { return Chat::publicChatQueue.Count() >= 1; })) << PeerEvents().dump();
    EXPECT_EQ(Chat::publicChatQueue.TryDequeue()->chat, "after") << "the stranger's message came first";
}

// The end of the connection posts the public record with its version raised by one, and nothing else.
TEST_F(QuorServerSocketTest, ConnectionEndPostsOnlyThePublicRecordOneVersionUp) {
    SignIn("socket-guest");
    Data::allowSave = true;
    QuorServerSocket::ConnectChat();
    ASSERT_TRUE(StepUntil([] { return QuorServerSocket::client_Chat->IsConnected(); }));
    // Empties the request log, so that saves made during the sign-in are not counted below.
    ASSERT_TRUE(devserver.Reset());
    const int64_t version = Data::pbData.version;
    ASSERT_TRUE(Push("connectionEnd"));
    ASSERT_TRUE(StepUntil([this] { return Sent(QuorServer::saveuserdata).size() == 1; }));
    // The condition never holds on purpose: the extra frames give an unwanted second save time to
    // show up.
    StepUntil([] { return false; }, 30);
    const auto saves = Sent(QuorServer::saveuserdata);
    ASSERT_EQ(saves.size(), 1u);
    // The second field of the save form is collectName, the table the record goes to.
    EXPECT_EQ(saves[0][1].second, Data::pbtable);
    EXPECT_EQ(Data::pbData.version, version + 1);
}

// Two reload pushes in one frame reload on two frames, one server action a frame: the first posts the shop list,
// the second finds that post still in flight and is dropped. A push after the reply posts again.
TEST_F(QuorServerSocketTest, TwoReloadPushesInOneFrameReloadOnTwoFramesAndPostOnce) {
    SignIn("socket-guest");
    QuorServerSocket::ConnectChat();
    ASSERT_TRUE(StepUntil([] { return QuorServerSocket::client_Chat->IsConnected(); }));
    ASSERT_TRUE(devserver.Reset());
    // The delay keeps the first post in flight while the second reload runs.
    ASSERT_TRUE(devserver.SetDelay(QuorServer::getShopList, 0.5));
    ASSERT_TRUE(Push("refreshPackage"));
    ASSERT_TRUE(Push("refreshPackage"));
    // Both pushes wait for the main thread before its next frame.
    for (int tries = 0; tries < 250 && QuorServer::serverAction.Count() < 2; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The loop above sleeps up to 250 times 20 ms, five seconds in all. It does not step, since a
    // step would already take an action off the queue.
    ASSERT_EQ(QuorServer::serverAction.Count(), 2u);

    Engine::Step(FrameSeconds);
    EXPECT_EQ(QuorServer::serverAction.Count(), 1u);
    EXPECT_TRUE(InFlight(QuorServer::getShopList));
    // The second action is taken and run like the first, so the queue goes from 1 to 0, but its
    // post finds the path busy.
    Engine::Step(FrameSeconds);
    EXPECT_EQ(QuorServer::serverAction.Count(), 0u);
    ASSERT_TRUE(StepUntil([] { return !InFlight(QuorServer::getShopList); }));
    EXPECT_EQ(Sent(QuorServer::getShopList).size(), 1u) << "the second reload's post was dropped";

    // The log was not emptied in between, so the new post brings the total to 2.
    ASSERT_TRUE(Push("refreshPackage"));
    EXPECT_TRUE(StepUntil([this] { return Sent(QuorServer::getShopList).size() == 2; }));
}
