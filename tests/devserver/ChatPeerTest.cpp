#include <signal.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/SocketIoClient.h"
#include "tests/devserver/DevServerTest.h"
#include "tests/support/ProcessMemory.h"
#include "tests/support/SocketPeerProcess.h"

namespace {
using namespace std::chrono_literals;
using nlohmann::json;

bool Within(std::chrono::milliseconds wait, const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + wait;
    while (std::chrono::steady_clock::now() < until) {
        if (done()) return true;
        std::this_thread::sleep_for(20ms);
    }
    return done();
}

// A link to the peer's chat that counts its joins and drops and keeps the public chat it is sent.
struct ChatLink {
    std::atomic<int> joins{0};
    std::atomic<int> drops{0};
    std::mutex mutex;
    std::vector<json> heard;
    // Last, so it is gone before what its handlers write to.
    std::unique_ptr<SocketIoClient> client;

    // Without a backend the peer takes the player the link's "userinfo" names; with one, the auth's token.
    ChatLink(const std::string& url, const std::string& uuid, std::function<json()> auth = nullptr) {
        SocketIoClient::Options options;
        options.reconnectionDelay = 50ms;
        options.reconnectionDelayMax = 200ms;
        options.auth = std::move(auth);
        client = std::make_unique<SocketIoClient>(url, options);
        client->OnConnected([this] { ++joins; });
        client->OnDisconnected([this](const std::string&) { ++drops; });
        client->On("requestInfo", [this, uuid](const json&) {
            client->Emit("userinfo", json::array({json{{"uuid", uuid}, {"nickname", uuid}}.dump()}));
        });
        client->On("publicchat", [this](const json& args) {
            std::lock_guard lock(mutex);
            heard.push_back(args.at(0));
        });
        client->Connect();
    }

    void Forget() {
        std::lock_guard lock(mutex);
        heard.clear();
    }
    std::vector<std::string> Heard() {
        std::lock_guard lock(mutex);
        std::vector<std::string> texts;
        for (const json& record : heard) texts.push_back(record.value("chat", ""));
        return texts;
    }
};

json Record(json chat) {
    return {{"chat", std::move(chat)}, {"nick", "n"}, {"fromUUID", "f"}, {"toUUID", ""}, {"profile", 3}, {"rank", "7"}};
}

json DeepArray(int depth) {
    json deep = json::array();
    for (int i = 1; i < depth; ++i) deep = json::array({std::move(deep)});
    return deep;
}
}  // namespace

// Each record not as the game sends it is dropped alone: the deep array that once ended the peer, fields of the
// wrong type and texts over their bound, and a hook whose push fails. The links stay, and good chat still flows.
TEST(ChatPeer, RecordsNotAsTheGameSendsThemAreDroppedAndTheLinksStay) {
    SocketPeerProcess peer;
    ASSERT_TRUE(peer.Running()) << peer.StartError();
    ChatLink sender(peer.ChatUrl(), "sender");
    ChatLink listener(peer.ChatUrl(), "listener");
    ASSERT_TRUE(Within(5s, [&] { return sender.joins == 1 && listener.joins == 1; }));
    ASSERT_TRUE(Within(5s, [&] {
        sender.client->Emit("publicchat", json::array({Record("ready").dump()}));
        return !listener.Heard().empty();
    }));
    std::this_thread::sleep_for(100ms);
    listener.Forget();

    json wrongProfile = Record("x"), floatProfile = Record("x"), numberRank = Record("x"), nullTo = Record("x");
    wrongProfile["profile"] = "3";
    floatProfile["profile"] = 1.5;
    numberRank["rank"] = 7;
    nullTo["toUUID"] = nullptr;
    json noChat = Record("x");
    noChat.erase("chat");
    const json bad[] = {
        Record(DeepArray(10'000)).dump(),
        Record(DeepArray(10'000)),
        Record(5),
        wrongProfile,
        floatProfile,
        numberRank,
        nullTo,
        noChat,
        json::array({Record("x")}),
        Record(std::string(1001, 'c')),
        Record(std::string(50'000, 'c')).dump(),
    };
    for (const json& record : bad) sender.client->Emit("publicchat", json::array({record}));
    // A push of a name the library refuses to send: its failure is the hook's, not the peer's.
    EXPECT_FALSE(peer.Push("disconnect"));
    const std::string longest(1000, 'l');
    sender.client->Emit("publicchat", json::array({Record(longest).dump()}));
    sender.client->Emit("publicchat", json::array({Record("after")}));

    ASSERT_TRUE(Within(5s, [&] { return listener.Heard().size() >= 2; })) << listener.Heard().size();
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(listener.Heard(), (std::vector<std::string>{longest, "after"}));
    EXPECT_EQ(sender.drops + listener.drops, 0);
    EXPECT_EQ(peer.Sockets().size(), 2u);
    EXPECT_TRUE(peer.Events().is_array()) << "the hooks still answer";
}

// Without test hooks the peer keeps no record of what it is sent: chat of many times its memory passes through,
// dropped or relayed, and leaves it where it started.
TEST(ChatPeer, MemoryStaysFlatThroughAHundredMegabytesOfChat) {
    SocketPeerProcess peer(25000, 20000, false);
    ASSERT_TRUE(peer.Running()) << peer.StartError();
    ChatLink sender(peer.ChatUrl(), "sender");
    ChatLink listener(peer.ChatUrl(), "listener");
    ASSERT_TRUE(Within(5s, [&] {
        sender.client->Emit("publicchat", json::array({Record("ready").dump()}));
        return !listener.Heard().empty();
    }));
    std::this_thread::sleep_for(100ms);
    listener.Forget();
    const int64_t start = ProcessMemory::Resident(peer.Pid());
    ASSERT_GT(start, 0);
    ProcessMemory::ResetPeak(peer.Pid());

    constexpr int64_t Total = 100 * 1024 * 1024;
    const std::string overBound = Record(std::string(50'000, 'o')).dump();
    const std::string relayed = Record(std::string(1000, 'r')).dump();
    int64_t sent = 0;
    int relays = 0;
    while (sent < Total) {
        for (int i = 0; i < 80; ++i) sender.client->Emit("publicchat", json::array({overBound}));
        for (int i = 0; i < 100; ++i) sender.client->Emit("publicchat", json::array({relayed}));
        sent += 80 * static_cast<int64_t>(overBound.size()) + 100 * static_cast<int64_t>(relayed.size());
        relays += 100;
        // Paced by what comes back, so the peer holds no backlog of its own making.
        ASSERT_TRUE(Within(10s, [&] { return static_cast<int>(listener.Heard().size()) >= relays; }));
    }
    EXPECT_EQ(sender.drops + listener.drops, 0);
    EXPECT_LT(ProcessMemory::Peak(peer.Pid()), start + 50 * 1024 * 1024)
        << "from " << start / 1024 / 1024 << " MB to a peak of " << ProcessMemory::Peak(peer.Pid()) / 1024 / 1024;
}

struct ChatPeerRestart : DevServerTest {
    ChatPeerRestart() : DevServerTest({"--socket-ping-interval", "300", "--socket-ping-timeout", "300"}, true) {}
};

// A peer that ends is started again on its port with its secret: the links join again by themselves, chat is
// kept for the histories and the hooks answer as before.
TEST_F(ChatPeerRestart, AKilledPeerIsStartedAgainAndItsLinksJoinAgain) {
    const std::string uuid = Guest("restarted");
    const std::string token = tokens[uuid];
    ChatLink link(server.SocketUrl(), uuid, [uuid, token] { return json{{"uuid", uuid}, {"token", token}}; });
    ASSERT_TRUE(Within(5s, [&] { return link.joins == 1; }));

    for (int kill = 1; kill <= 2; ++kill) {
        const pid_t node = server.SocketPeerPid();
        ASSERT_GT(node, 0);
        ASSERT_EQ(::kill(node, SIGKILL), 0);
        ASSERT_TRUE(Within(10s, [&] { return link.joins == kill + 1; })) << "joined again after kill " << kill;
        EXPECT_NE(server.SocketPeerPid(), node);
    }
    ASSERT_TRUE(Within(5s, [&] {
        link.client->Emit("publicchat", json::array({Record("still here").dump()}));
        return !link.Heard().empty();
    }));
    ASSERT_TRUE(Within(5s, [&] {
        return !Call("/api/chat/getpublic", {{"validId", ValidId}}).empty();
    })) << "the peer's chat record still carries the secret";
    EXPECT_TRUE(server.SocketEvents().is_array()) << "the hooks still carry it too";
}
