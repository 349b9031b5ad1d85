#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/net/SocketIoClient.h"
#include "tests/support/SocketPeerProcess.h"

namespace {
using namespace std::chrono_literals;
using Json = nlohmann::json;
using Kind = SocketIoClient::Packet::Kind;

// What the client's handlers saw, written on its I/O thread and read by the test.
class Seen {
public:
    void Add(std::string line) {
        std::lock_guard lock(mutex);
        lines.push_back(std::move(line));
        changed.notify_all();
    }
    // True when a line equal to line came within the wait.
    bool WaitFor(const std::string& line, std::chrono::milliseconds wait = 5s) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, wait, [&] { return Count(line) > 0; });
    }
    bool WaitForCount(const std::string& line, int count, std::chrono::milliseconds wait = 5s) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, wait, [&] { return Count(line) >= count; });
    }
    void Clear() {
        std::lock_guard lock(mutex);
        lines.clear();
    }

private:
    int Count(const std::string& line) const { return static_cast<int>(std::count(lines.begin(), lines.end(), line)); }
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> lines;
};

SocketIoClient::Options FastRetry() {
    SocketIoClient::Options options;
    options.reconnectionDelay = 50ms;
    options.reconnectionDelayMax = 200ms;
    options.connectTimeout = 3s;
    return options;
}

// A client of the peer's "/chat" that notes its connects, drops and the events named.
std::unique_ptr<SocketIoClient> Watched(const std::string& url, Seen& seen, const std::vector<std::string>& events,
                                        SocketIoClient::Options options = FastRetry()) {
    auto client = std::make_unique<SocketIoClient>(url, std::move(options));
    client->OnConnected([&seen] { seen.Add("connected"); });
    client->OnDisconnected([&seen](const std::string&) { seen.Add("disconnected"); });
    for (const std::string& event : events) {
        client->On(event, [&seen, event](const Json& args) { seen.Add(event + " " + args.dump()); });
    }
    return client;
}

bool PeerHas(const SocketPeerProcess& peer, const std::string& event, const Json& args) {
    for (int tries = 0; tries < 100; ++tries) {
        for (const Json& each : peer.Events())
            if (each.value("event", "") == event && each["args"] == args) return true;
        std::this_thread::sleep_for(20ms);
    }
    return false;
}
}  // namespace

TEST(SocketIoPacket, FramesReadAsTheirKindAndBadOnesAreRefused) {
    struct Case {
        std::string frame;
        Kind kind;
        std::string nsp;
        std::string event;
        std::string data;
    };
    const Case cases[] = {
        {R"(0{"sid":"a","pingInterval":25000,"pingTimeout":20000,"maxPayload":1000000})", Kind::Open, "", "",
         R"({"maxPayload":1000000,"pingInterval":25000,"pingTimeout":20000,"sid":"a"})"},
        {"2", Kind::Ping, "", "", R"("")"},
        {"2probe", Kind::Ping, "", "", R"("probe")"},
        {"1", Kind::Close, "", "", "null"},
        {"6", Kind::Noop, "", "", "null"},
        {R"(40/chat,{"sid":"x"})", Kind::Connect, "/chat", "", R"({"sid":"x"})"},
        {R"(40{"sid":"x"})", Kind::Connect, "/", "", R"({"sid":"x"})"},
        {R"(44/chat,{"message":"no"})", Kind::ConnectError, "/chat", "", R"({"message":"no"})"},
        {"41/chat,", Kind::Disconnect, "/chat", "", "null"},
        {R"(42/chat,["publicchat",{"chat":"hi"},"two"])", Kind::Event, "/chat", "publicchat",
         R"([{"chat":"hi"},"two"])"},
        {R"(42/chat,17["requestInfo"])", Kind::Event, "/chat", "requestInfo", "[]"},
        {R"(42["e",1])", Kind::Event, "/", "e", "[1]"},
        // Refused: nothing, unknown types, events that are not a named array, open packets without pings.
        {"", Kind::Bad, "", "", "null"},
        {"9", Kind::Bad, "", "", "null"},
        {"49", Kind::Bad, "", "", "null"},
        {"42/chat,", Kind::Bad, "", "", "null"},
        {R"(42/chat,{"a":1})", Kind::Bad, "", "", "null"},
        {"42/chat,[1,2]", Kind::Bad, "", "", "null"},
        {R"(42/chat,["e")", Kind::Bad, "", "", "null"},
        {R"(0{"sid":"a"})", Kind::Bad, "", "", "null"},
        {R"(0{"pingInterval":-1,"pingTimeout":5})", Kind::Bad, "", "", "null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        const SocketIoClient::Packet packet = SocketIoClient::Parse(c.frame);
        EXPECT_EQ(packet.kind, c.kind);
        if (c.kind == Kind::Bad) {
            EXPECT_FALSE(packet.problem.empty());
            continue;
        }
        if (!c.nsp.empty()) {
            EXPECT_EQ(packet.nsp, c.nsp);
        }
        EXPECT_EQ(packet.event, c.event);
        EXPECT_EQ(packet.data.dump(), c.data);
    }
}

// 1,000 ms doubling to 5,000 ms, moved by up to half of itself: down on an even tenth of the draw, up on an odd.
TEST(SocketIoBackoff, DelaysDoubleWithTheirJitterUpToTheCap) {
    const SocketIoClient::Options options;
    struct Case {
        int attempt;
        double draw;
        long long ms;
    };
    const Case cases[] = {
        {0, 0.0, 1000}, {0, 0.15, 1075}, {0, 0.05, 975},  {1, 0.25, 1750},   {2, 0.35, 4700},
        {2, 0.0, 4000}, {3, 0.0, 5000},  {3, 0.99, 5000}, {1000, 0.5, 5000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SocketIoClient::BackoffDelay(c.attempt, options, c.draw).count(), c.ms)
            << "attempt " << c.attempt << " draw " << c.draw;
    }
}

class SocketIoClientTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(peer.Running()) << peer.StartError(); }

    // Short pings, so a silenced link shows within a second.
    SocketPeerProcess peer{300, 300};
    Seen seen;
};

// Joins "/chat" over WebSocket alone, gets the server's first event, sends its own with the one JSON-string
// argument, and reads an event's object and string payloads as they came.
TEST_F(SocketIoClientTest, JoinsTheNamespaceAndCarriesEventsBothWays) {
    SocketIoClient::Options options = FastRetry();
    options.auth = [] { return Json{{"uuid", "u1"}, {"token", "t1"}}; };
    auto client = Watched(peer.ChatUrl(), seen, {"requestInfo", "publicchat"}, options);
    EXPECT_FALSE(client->IsConnecting());
    client->Connect();
    EXPECT_TRUE(client->IsConnecting()) << "the join takes the peer's round trips";
    ASSERT_TRUE(seen.WaitFor("connected"));
    ASSERT_TRUE(seen.WaitFor("requestInfo []"));
    EXPECT_TRUE(client->IsConnected());
    EXPECT_FALSE(client->IsConnecting());
    EXPECT_TRUE(PeerHas(peer, "connect", Json::array({{{"uuid", "u1"}, {"token", true}}})))
        << "the join carried the auth payload";

    client->Emit("userinfo", Json::array({R"({"uuid":"u1","nickname":"Pip"})"}));
    EXPECT_TRUE(PeerHas(peer, "userinfo", Json::array({R"({"uuid":"u1","nickname":"Pip"})"})));

    ASSERT_TRUE(peer.Push("publicchat", R"({"chat":"hi","profile":3})"));
    ASSERT_TRUE(peer.Push("publicchat", R"("{\"chat\":\"hi\"}")"));
    EXPECT_TRUE(seen.WaitFor(R"(publicchat [{"chat":"hi","profile":3}])"));
    EXPECT_TRUE(seen.WaitFor(R"(publicchat ["{\"chat\":\"hi\"}"])"));
}

// A restart of the server drops the link; the client comes back by itself and emits again. What it emits while
// the link is down is dropped, not sent late.
TEST_F(SocketIoClientTest, ReconnectsAfterTheServerRestartsAndDropsEmitsMadeMeanwhile) {
    auto client = Watched(peer.ChatUrl(), seen, {"requestInfo"});
    client->Connect();
    ASSERT_TRUE(seen.WaitFor("connected"));

    ASSERT_TRUE(peer.Restart(400));
    ASSERT_TRUE(seen.WaitFor("disconnected"));
    client->Emit("lost", Json::array({"while down"}));
    ASSERT_TRUE(seen.WaitForCount("connected", 2, 10s));
    ASSERT_TRUE(seen.WaitForCount("requestInfo []", 2));
    client->Emit("after", Json::array({"back"}));
    EXPECT_TRUE(PeerHas(peer, "after", Json::array({"back"})));
    for (const Json& each : peer.Events()) EXPECT_NE(each.value("event", ""), "lost");

    ASSERT_TRUE(peer.Drop());
    EXPECT_TRUE(seen.WaitForCount("connected", 3, 10s)) << "a namespace left by the server is joined again";
}

// A link that goes silent without closing is found dead by the missing pings and reconnected.
TEST_F(SocketIoClientTest, ASilentLinkIsFoundByItsMissingPings) {
    auto client = Watched(peer.ChatUrl(), seen, {});
    client->Connect();
    ASSERT_TRUE(seen.WaitFor("connected"));
    ASSERT_TRUE(peer.Freeze());
    // Interval and time-out are 300 ms each: the client notices within 600 ms, plus the frame of a busy machine.
    EXPECT_TRUE(seen.WaitFor("disconnected", 3s));
    EXPECT_TRUE(seen.WaitForCount("connected", 2, 10s));
}

// Nothing listening: the client keeps trying, and the outage is one warning however many attempts fail.
TEST(SocketIoClientAddress, AnOutageIsOneWarningWhateverItsRetries) {
    MainThreadQueue::Instance().Drain();
    int warnings = 0;
    const int handler = Debug::AddHandler([&warnings](const std::string& message, const std::string&, LogType type) {
        if (type == LogType::Warning && message.rfind("socket: connect", 0) == 0) ++warnings;
    });
    {
        SocketIoClient client("http://127.0.0.1:1/chat", FastRetry());
        client.Connect();
        std::this_thread::sleep_for(500ms);
    }
    MainThreadQueue::Instance().Drain();
    Debug::RemoveHandler(handler);
    EXPECT_EQ(warnings, 1);
}

// Nothing listening, and an address the client does not speak: no connect, no crash, and destruction is prompt.
TEST(SocketIoClientAddress, NoServerOrAForeignSchemeNeverConnects) {
    for (const std::string url : {"http://127.0.0.1:1/chat", "https://127.0.0.1:443/chat", "nonsense"}) {
        SocketIoClient client(url, FastRetry());
        client.Connect();
        client.Emit("x", Json::array());
        std::this_thread::sleep_for(100ms);
        EXPECT_FALSE(client.IsConnected()) << url;
        EXPECT_FALSE(client.IsConnecting()) << url << ": the first attempt is over, the retries go on unwaited";
    }
}

// Clients made and destroyed at every point of their life, emitting all along, against a server that also
// restarts: no handler after destruction, no leak, no race.
TEST_F(SocketIoClientTest, ManyConnectAndDestroyCyclesWithEmitsStaySound) {
    std::atomic<int> joins{0};
    for (int cycle = 0; cycle < 1000; ++cycle) {
        if (cycle == 500) {
            ASSERT_TRUE(peer.Restart(50));
        }
        SocketIoClient client(peer.ChatUrl(), FastRetry());
        client.OnConnected([&joins] { ++joins; });
        client.On("requestInfo", [&client](const Json&) { client.Emit("userinfo", Json::array({"{}"})); });
        client.Connect();
        for (int i = 0; i < cycle % 4; ++i) client.Emit("publicchat", Json::array({"spam"}));
        if (cycle % 100 == 0) std::this_thread::sleep_for(50ms);
    }
    EXPECT_GT(joins.load(), 0);
}
