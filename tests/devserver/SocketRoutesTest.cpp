#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/net/SocketIoClient.h"
#include "tests/devserver/DevServerTest.h"

namespace {
using namespace std::chrono_literals;
using nlohmann::json;

// Polls until done() holds, for at most five seconds: the socket and the peer's calls here take real time.
bool Eventually(const std::function<bool()>& done) {
    for (int tries = 0; tries < 250; ++tries) {
        if (done()) return true;
        std::this_thread::sleep_for(20ms);
    }
    return done();
}

// A player's chat link, joined with his session token; it notes every event named.
struct Link {
    std::string uuid;
    std::mutex mutex;
    std::vector<json> seen;
    // Last, so it is gone before what its handlers write to.
    std::unique_ptr<SocketIoClient> client;

    size_t Count(const std::string& event) {
        std::lock_guard lock(mutex);
        size_t count = 0;
        for (const json& each : seen) count += each["event"] == event;
        return count;
    }
    std::vector<json> Args(const std::string& event) {
        std::lock_guard lock(mutex);
        std::vector<json> args;
        for (const json& each : seen)
            if (each["event"] == event) args.push_back(each["args"]);
        return args;
    }
    void Say(const std::string& event, const json& record) { client->Emit(event, json::array({record.dump()})); }
};

// A server with its chat socket, quick pings and three players.
struct SocketRoutesTest : DevServerTest {
    SocketRoutesTest() : DevServerTest({"--socket-ping-interval", "300", "--socket-ping-timeout", "300"}, true) {}

    std::string rex, bo, quiet;

    void SetUp() override {
        DevServerTest::SetUp();
        if (HasFatalFailure()) return;
        rex = Guest("socket-rex");
        bo = Guest("socket-bo");
        quiet = Guest("socket-quiet");
        for (const auto& [uuid, nick] : {std::pair{rex, "Rex"}, std::pair{bo, "Bo"}})
            Call("/api/user/changenick", {{"validId", ValidId}, {"userUUID", uuid}, {"userNick", nick}});
    }

    std::unique_ptr<Link> Join(const std::string& uuid) {
        auto link = std::make_unique<Link>();
        link->uuid = uuid;
        SocketIoClient::Options options;
        options.reconnectionDelay = 50ms;
        options.reconnectionDelayMax = 200ms;
        const std::string token = tokens[uuid];
        options.auth = [uuid, token] { return json{{"uuid", uuid}, {"token", token}}; };
        link->client = std::make_unique<SocketIoClient>(server.SocketUrl(), options);
        Link* raw = link.get();
        for (const char* event : {"publicchat", "privatechat", "publicbrag", "refreshPackage", "news"}) {
            link->client->On(event, [raw, event](const json& args) {
                std::lock_guard lock(raw->mutex);
                raw->seen.push_back({{"event", event}, {"args", args}});
            });
        }
        link->client->Connect();
        // Joined once the peer knows the link's player.
        EXPECT_TRUE(Eventually([&] { return Online({uuid}) == std::vector<bool>{true}; })) << "joined " << uuid;
        return link;
    }

    std::vector<bool> Online(const std::vector<std::string>& uuids) {
        const json marks = Call("/api/friend/checkOnline", {{"validId", ValidId}, {"uuidList", json(uuids).dump()}});
        std::vector<bool> online;
        for (const json& mark : marks) online.push_back(mark.value("online", false));
        return online;
    }

    json PublicHistory() { return Call("/api/chat/getpublic", {{"validId", ValidId}}); }
};

json Record(const std::string& chat, const std::string& to = "", const std::string& from = "forged") {
    return {{"chat", chat}, {"nick", "Forged"}, {"fromUUID", from}, {"toUUID", to}, {"profile", 3}, {"rank", "7"}};
}
}  // namespace

// What is said over the socket is kept for the histories as the peer relayed it: public chat in the public
// history, stamped with the sender's own id and nickname, private chat only between its two players. Boasts are
// relayed live but never kept.
TEST_F(SocketRoutesTest, ChatSaidOverTheSocketShowsInTheHistories) {
    auto rexLink = Join(rex);
    auto boLink = Join(bo);
    rexLink->Say("publicchat", Record("hello all", "", bo));
    rexLink->Say("publicbrag", Record("1,23,-1"));
    rexLink->Say("publicchat", Record("last"));
    // Not kept: a private record to nobody and a payload that is no record. The private message
    // after them on the same link is stored after them.
    boLink->Say("privatechat", Record("to nobody"));
    boLink->client->Emit("publicchat", json::array({"not a record"}));
    boLink->Say("privatechat", Record("psst", rex));

    const auto detail = [&] {
        return Call("/api/chat/getprivate", {{"validId", ValidId}, {"uuid", rex}, {"fromuuid", bo}});
    };
    ASSERT_TRUE(Eventually([&] {
        return PublicHistory().size() == 2 && detail().size() == 1 && boLink->Count("publicbrag") == 1;
    })) << PublicHistory();
    EXPECT_EQ(rexLink->Count("publicbrag"), 1u);
    const json history = PublicHistory();
    ASSERT_EQ(history.size(), 2u) << history;
    EXPECT_EQ(history[0]["chat"], "last");
    EXPECT_EQ(history[1]["chat"], "hello all");
    for (const json& record : history) {
        EXPECT_EQ(record["fromUUID"], rex);
        EXPECT_EQ(record["nick"], "Rex");
        EXPECT_EQ(record["toUUID"], "");
        EXPECT_EQ(record["profile"], 3);
    }
    EXPECT_EQ(history[1]["rank"], "7");

    const json said = detail();
    ASSERT_EQ(said.size(), 1u) << said;
    EXPECT_EQ(said[0]["chat"], "psst");
    EXPECT_EQ(said[0]["fromUUID"], bo);
    EXPECT_EQ(said[0]["toUUID"], rex);
    EXPECT_EQ(said[0]["nick"], "Bo");
    EXPECT_EQ(Call("/api/chat/getprivatelist", {{"validId", ValidId}, {"uuid", quiet}}), json::array());
}

// Only the peer stores chat: a call without its secret is refused and writes nothing, on a server with or
// without a socket.
TEST_F(SocketRoutesTest, TheChatRouteTakesOnlyThePeersSecret) {
    const DevServerProcess::Fields record = {{"event", "publicchat"},   {"fromUUID", rex}, {"toUUID", ""},
                                             {"nick", "Rex"},           {"rank", ""},      {"profile", "1"},
                                             {"chat", "forged history"}};
    const DevServerProcess::Headers cases[] = {{}, {{"X-Peer-Secret", ""}}, {{"X-Peer-Secret", "guess"}}, Session(rex)};
    for (const auto& headers : cases) CallWith(headers, "/internal/socket/chat", record, 401);
    EXPECT_EQ(PublicHistory(), json::array());

    const DevServerProcess plain;
    ASSERT_TRUE(plain.Running()) << plain.StartError();
    const auto reply = plain.Post("/internal/socket/chat", record, {{"X-Peer-Secret", ""}});
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->status, 401);
}

// Online marks follow the live links: a player is online from his join until his link is gone, and a restart of
// the peer brings him back once his client reconnects.
TEST_F(SocketRoutesTest, OnlineMarksFollowTheLiveLinks) {
    EXPECT_EQ(Online({rex, bo}), (std::vector<bool>{false, false}));
    auto rexLink = Join(rex);
    EXPECT_EQ(Online({bo, rex, "nobody"}), (std::vector<bool>{false, true, false}));

    ASSERT_TRUE(server.SocketRestart(300));
    ASSERT_TRUE(Eventually([&] { return !rexLink->client->IsConnected(); }));
    ASSERT_TRUE(Eventually([&] { return rexLink->client->IsConnected(); })) << "reconnected after the restart";
    EXPECT_TRUE(Eventually([&] { return Online({rex}) == std::vector<bool>{true}; }));

    rexLink.reset();
    EXPECT_TRUE(Eventually([&] { return Online({rex}) == std::vector<bool>{false}; }));
}

// The pushes reach the player named or every link, with the raw payload as the event's argument; the peer's
// record of what it received comes through the events hook.
TEST_F(SocketRoutesTest, PushesReachTheNamedPlayerOrEveryone) {
    auto rexLink = Join(rex);
    auto boLink = Join(bo);
    ASSERT_TRUE(server.SocketPush("news", R"({"text":"for Rex"})", rex));
    ASSERT_TRUE(server.SocketPush("news", R"("for all")"));
    ASSERT_TRUE(server.SocketPush("refreshPackage"));
    ASSERT_TRUE(
        Eventually([&] { return rexLink->Count("refreshPackage") == 1 && boLink->Count("refreshPackage") == 1; }));
    EXPECT_EQ(rexLink->Args("news"),
              (std::vector<json>{json::array({{{"text", "for Rex"}}}), json::array({"for all"})}));
    EXPECT_EQ(boLink->Args("news"), std::vector<json>{json::array({"for all"})});
    EXPECT_EQ(rexLink->Args("refreshPackage"), std::vector<json>{json::array()});

    EXPECT_FALSE(server.SocketPush("news", "{not json")) << "a payload that is no JSON is refused";
    EXPECT_FALSE(server.SocketPush("news", std::nullopt, quiet)) << "a player without a link";
    CallWith({}, "/test/socket/push", {{"payload", "1"}}, 400);

    rexLink->Say("publicchat", Record("noted"));
    ASSERT_TRUE(Eventually([&] {
        for (const json& each : server.SocketEvents())
            if (each.value("event", "") == "publicchat" &&
                each["args"][0].get<std::string>().find("noted") != std::string::npos)
                return true;
        return false;
    })) << server.SocketEvents();
}

// A frozen link is silenced, not closed: the player's client hears nothing more and finds the link dead only by
// its missing pings (300 ms interval and time-out), while the other player's link goes on.
TEST_F(SocketRoutesTest, AFrozenLinkIsSilencedAndFoundDeadByItsPings) {
    auto rexLink = Join(rex);
    auto boLink = Join(bo);
    ASSERT_TRUE(server.SocketFreeze(rex));
    ASSERT_TRUE(server.SocketPush("news", R"("after the freeze")"));
    ASSERT_TRUE(Eventually([&] { return boLink->Count("news") == 1; }));
    EXPECT_EQ(rexLink->Count("news"), 0u);
    EXPECT_TRUE(Eventually([&] { return !rexLink->client->IsConnected(); })) << "found dead";
    EXPECT_TRUE(Eventually([&] { return rexLink->client->IsConnected(); })) << "and linked again";
    EXPECT_TRUE(boLink->client->IsConnected());
}

// The shop hook writes a row of the package list (a new one, then the same one again) and tells every link to
// reload it.
TEST_F(SocketRoutesTest, TheShopHookEditsARowAndPushesTheReload) {
    auto rexLink = Join(rex);
    const json added = CallWith({}, "/test/shoppack",
                                {{"ios", "pack.ios.1"}, {"android", "pack.aos.1"}, {"show", "1"}, {"sale", "0"}});
    ASSERT_TRUE(added.contains("id")) << added;
    const std::string id = std::to_string(added["id"].get<int64_t>());
    ASSERT_TRUE(Eventually([&] { return rexLink->Count("refreshPackage") == 1; }));
    CallWith({}, "/test/shoppack",
             {{"id", id}, {"ios", "pack.ios.1"}, {"android", "pack.aos.1"}, {"show", "0"}, {"sale", "30"}});
    ASSERT_TRUE(Eventually([&] { return rexLink->Count("refreshPackage") == 2; }));
    // The table's row first, then the catalog's products the table does not name.
    const json list = Call("/api/shoppack/getList", {{"validId", ValidId}});
    ASSERT_TRUE(list.is_array() && !list.empty()) << list;
    EXPECT_EQ(list.front(),
              (json{{"ios", "pack.ios.1"}, {"android", "pack.aos.1"}, {"show", "false"}, {"sale", "true"}}));
    CallWith({}, "/test/shoppack", {{"id", id}, {"ios", "x"}, {"android", "y"}, {"show", "yes"}, {"sale", "0"}}, 400);
}

// Without a socket the socket hooks say so, and the shop hook writes nothing.
TEST(SocketHooks, AServerWithoutASocketRefusesThem) {
    const DevServerProcess plain;
    ASSERT_TRUE(plain.Running()) << plain.StartError();
    const std::pair<std::string, DevServerProcess::Fields> cases[] = {
        {"/test/socket/push", {{"event", "news"}}},
        {"/test/socket/freeze", {}},
        {"/test/socket/restart", {}},
        {"/test/shoppack", {{"ios", "a"}, {"android", "b"}, {"show", "1"}, {"sale", "0"}}},
    };
    for (const auto& [path, fields] : cases) {
        const auto reply = plain.Post(path, fields);
        ASSERT_TRUE(reply) << path;
        EXPECT_EQ(reply->status, 503) << path;
    }
    EXPECT_TRUE(plain.SocketEvents().is_null());
    const auto list = plain.Post("/api/shoppack/getList", {{"validId", DevServerTest::ValidId}});
    ASSERT_TRUE(list);
    const json rows = json::parse(list->body, nullptr, false);
    ASSERT_TRUE(rows.is_array()) << list->body;
    for (const json& row : rows) EXPECT_NE(row.value("ios", ""), "a") << "no row was written";
}
