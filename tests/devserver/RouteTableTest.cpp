#include <httplib.h>

#include <set>
#include <string>

#include "devserver/Database.h"
#include "devserver/RouteTable.h"
#include "devserver/SocketPeer.h"
#include "tests/devserver/DevServerTest.h"

namespace {
constexpr const char* OperatorKey = "route-table-operator-key";
constexpr const char* Forged = "0123456789abcdef0123456789abcdef";

// Players A and B, where B has a save and a public profile: the rows a wrongly admitted call would touch.
struct DevServerRouteTable : DevServerTest {
    DevServerRouteTable() : DevServerTest({"--operator-key", OperatorKey}) {}

    std::string a, b;

    void SetUp() override {
        DevServerTest::SetUp();
        a = Guest("player-a");
        b = Guest("player-b");
        ASSERT_FALSE(a.empty() || b.empty());
        Call("/api/user/saveuserdata",
             {{"validId", ValidId}, {"collectName", "data_user_public"}, {"userUUID", b}, {"data", "{}"}});
        Call("/api/friend/addPublicData", {{"validId", ValidId},
                                           {"userUUID", b},
                                           {"userNickname", "Bee"},
                                           {"data", R"({"ownerUUID":")" + b + R"(","level":3})"}});
    }

    nlohmann::json Table() {
        const auto reply = server.Get("/test/routes");
        EXPECT_TRUE(reply && reply->status == 200);
        return reply ? nlohmann::json::parse(reply->body, nullptr, false) : nlohmann::json();
    }

    // Every row of every table, so a write to a table added later shows too.
    std::string Snapshot() {
        std::string error;
        auto db = Database::Open(server.DbPath(), error);
        EXPECT_TRUE(db) << error;
        if (!db) return {};
        std::string text;
        const auto tables = db->Query("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
        EXPECT_TRUE(tables);
        for (const Database::Row& table : tables ? *tables : std::vector<Database::Row>{}) {
            const std::string name = Database::Text(table[0]);
            const auto rows = db->Query("SELECT * FROM \"" + name + "\"");
            EXPECT_TRUE(rows) << name;
            text += name + ":\n";
            for (const Database::Row& row : rows ? *rows : std::vector<Database::Row>{}) {
                for (const Database::Value& value : row)
                    text += (std::holds_alternative<double>(value) ? std::to_string(std::get<double>(value))
                                                                   : Database::Text(value)) +
                            "|";
                text += "\n";
            }
        }
        return text;
    }

    // The status of the call; GETs go through a client of their own, which sends no header unless given.
    int Status(const nlohmann::json& route, const DevServerProcess::Fields& fields,
               const DevServerProcess::Headers& headers) {
        const std::string path = route["path"];
        if (route["method"] == "POST") {
            const auto reply = server.Post(path, fields, headers);
            return reply ? reply->status : 0;
        }
        httplib::Client client(server.BaseUrl());
        httplib::Headers sent(headers.begin(), headers.end());
        // A file route's row names its folder; any name in it reaches the route.
        const auto reply = client.Get(path.back() == '/' ? path + "tables.xlsx" : path, sent);
        return reply ? reply->status : 0;
    }
};
}  // namespace

// The walk reads the server's own table, so a route added later is walked without a change here.
TEST_F(DevServerRouteTable, EveryRouteRefusesACallerItsRowDoesNotAdmitAndWritesNothing) {
    const nlohmann::json table = Table();
    ASSERT_TRUE(table.is_array()) << table;
    const std::string before = Snapshot();
    std::set<std::string> kinds;
    const DevServerProcess::Headers none, forged = {{SessionHeader, Forged}};
    const DevServerProcess::Headers wrongKey = {{OperatorHeader, "route-table-operator-kez"}};
    for (const nlohmann::json& route : table) {
        const std::string path = route["path"], kind = route["kind"];
        SCOPED_TRACE(route.dump());
        kinds.insert(kind);
        EXPECT_EQ(kind == "test", path.rfind("/test/", 0) == 0) << "a /test/ path is a test hook and only it";
        // The package id under both names the routes read it by; the acting player is B.
        DevServerProcess::Fields fields = {{"validId", ValidId}, {"id", ValidId}};
        for (const std::string actor : route["actors"]) fields.emplace_back(actor, b);

        std::vector<DevServerProcess::Headers> refused;
        if (kind == "player") {
            refused = {none, forged};
            // With the players inside the record, any real session is let on to the route's own check of each.
            if (!route["actors"].empty()) refused.push_back(Session(a));
            if (route["operatorToo"]) refused.push_back(wrongKey);
        } else if (kind == "operator") {
            refused = {none, wrongKey, Session(a), Session(b)};
        } else if (kind == "peer") {
            refused = {none, {{SocketPeer::SecretHeader, "not-the-peer"}}, Session(b)};
        } else if (kind == "test") {
            refused = {{{DevServerProcess::TestHookHeader, "not-the-key"}}};
        } else {
            EXPECT_EQ(kind, "open");
            EXPECT_FALSE(route["reason"].get<std::string>().empty()) << "an open route says why it needs no session";
        }
        for (const DevServerProcess::Headers& headers : refused)
            EXPECT_EQ(Status(route, fields, headers), 401) << (headers.empty() ? "no header" : headers[0].first);
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"player", "operator", "peer", "test", "open"}));
    EXPECT_EQ(Snapshot(), before);
}

// A day's run tells from these counts which routes its client never called.
TEST_F(DevServerRouteTable, CountsEveryCallOnItsRouteUntilTheServerEnds) {
    Call("/api/notice/getNotice", {{"validId", ValidId}});
    Call("/api/notice/getNotice", {{"validId", "other.game"}}, 400);
    CallWith({}, "/api/user/checkbanperiod", {{"validId", ValidId}, {"userUUID", b}}, 401);
    ASSERT_TRUE(server.Reset());
    std::map<std::string, uint64_t> calls;
    for (const nlohmann::json& route : Table()) calls[route["path"]] = route["calls"];
    EXPECT_EQ(calls["/api/notice/getNotice"], 2u) << "a refused call counts too";
    EXPECT_EQ(calls["/api/user/checkbanperiod"], 1u);
    EXPECT_EQ(calls["/api/user/login"], 2u) << "the two logins of the set-up";
    EXPECT_EQ(calls["/api/rank/getlist"], 0u);
    EXPECT_EQ(calls["/test/reset"], 1u);
}

// What a test run prints at its end: the routes no call came to, test hooks left out.
TEST(RouteTable, NeverCalledNamesEachUncalledRouteButTheTestHooks) {
    RouteTable table;
    ++table.Add("POST", "/api/called", Access::Player({"uuid"})).calls;
    table.Add("POST", "/api/left", Access::Operator());
    table.Add("GET", "/files/", Access::Open("the same for everyone"));
    table.Add("POST", "/test/hook", Access::TestHook());
    EXPECT_EQ(table.NeverCalled(), (std::vector<std::string>{"POST /api/left (operator)", "GET /files/ (open)"}));
}
