/*
 * Checks who may act for whom on a running server: a player's calls need that player's session,
 * operator calls need the operator key, and public profiles can be read with neither. SetUp logs
 * in two guests and gives b data worth protecting. ActingForB lists the calls once; one test sends
 * them with wrong sessions and expects 401, another sends them as b and expects 200. SaveOfB and
 * WrittenRows are compared before and after refused calls to show that nothing was stored.
 */
#include <stdlib.h>

#include <string>

#include "devserver/Database.h"
#include "engine/crypto/HmacSha256.h"
#include "tests/devserver/DevServerTest.h"

namespace {
constexpr const char* OperatorKey = "session-test-operator-key";
constexpr const char* Record = R"({"version":5,"gold":120})";
constexpr const char* ReceiptKey = "session-test-receipt-key";
// A package and the club of the built store catalog.
constexpr const char* Product = "com.puppyidle.package.1";
constexpr const char* Club = "com.puppyidle.subscription";

// Two players, A and B; B has a save, a public profile and an unused coupon.
struct DevServerSession : DevServerTest {
    // The server gets the same receipt key that Purchase signs with; with a different one the
    // receipts built here would not verify.
    DevServerSession() : DevServerTest({"--operator-key", OperatorKey, "--receipt-key", ReceiptKey}) {}

    // User ids as returned by the login; the matching session tokens are found in tokens under
    // these ids.
    std::string a, b;

    void SetUp() override {
        DevServerTest::SetUp();
        a = Guest("player-a");
        b = Guest("player-b");
        // With an empty id the requests below and in the tests would name no player, and their
        // refusals would prove nothing.
        ASSERT_FALSE(a.empty() || b.empty());
        Call("/api/user/saveuserdata",
             {{"validId", ValidId}, {"collectName", "data_user_public"}, {"userUUID", b}, {"data", Record}});
        Call("/api/friend/addPublicData", {{"validId", ValidId},
                                           {"userUUID", b},
                                           {"userNickname", "Bee"},
                                           {"data", R"({"ownerUUID":")" + b + R"(","level":3})"}});
    }

    // A purchase of B's with a receipt the store signed.
    DevServerProcess::Fields Purchase(const std::string& transaction, const std::string& product = Product) const {
        // The signature is the HMAC-SHA256 in hex of the transaction and the product joined by a
        // colon, so another transaction or product needs a new signature. The product travels
        // twice, inside this receipt and as a form field.
        const std::string receipt =
            nlohmann::json{{"store", "local"},
                           {"transactionId", transaction},
                           {"productId", product},
                           {"signature", HmacSha256::Hex(ReceiptKey, transaction + ":" + product)}}
                .dump();
        return {{"validId", ValidId}, {"uuid", b},         {"reciept", receipt}, {"productId", product},
                {"price", "1.99"},    {"currency", "USD"}, {"type", ""},         {"value", ""}};
    }

    // Every call that acts for B, the removal last.
    std::vector<std::pair<std::string, DevServerProcess::Fields>> ActingForB() const {
        // This record names its player inside the JSON text and not in a form field, so the
        // getitem and useitem calls are refused only if the server looks for ids there too.
        const std::string log =
            R"([{"uuid":")" + b + R"(","type":22,"count":5,"routetype":0,"itemtype":"Bone","route":"Mail"}])";
        const std::string report = R"({"stackTrace":"at Start","condition":"x","type":"Exception"})";
        // The order matters when b sends the list himself. The club's purchase t-b2 has to come
        // before its subscription, and deleteUser takes away the account that the other calls
        // depend on. The ban stands right before the removal, so a player who has just been banned
        // is still expected to get 200 for deleting his account.
        return {
            {"/api/user/saveuserdata",
             {{"validId", ValidId}, {"collectName", "data_user_public"}, {"userUUID", b}, {"data", "{}"}}},
            {"/api/user/loaduserdata", {{"validId", ValidId}, {"collectName", "data_user_public"}, {"userUUID", b}}},
            {"/api/user/changenick", {{"validId", ValidId}, {"userNick", "Taken"}, {"userUUID", b}}},
            {"/api/user/setUserLevel", {{"validId", ValidId}, {"userUUID", b}, {"level", "99"}}},
            {"/api/user/changefederation",
             {{"validId", ValidId}, {"userUUID", b}, {"logintype", "google"}, {"id", "g-b"}}},
            {"/api/user/checkbanperiod", {{"validId", ValidId}, {"userUUID", b}}},
            {"/api/whitelist/validwhite", {{"userUUID", b}}},
            {"/api/user/loginlog", {{"validId", ValidId}, {"userUUID", b}, {"loginDay", "2"}}},
            {"/api/inven/getitem", {{"validId", ValidId}, {"data", log}}},
            {"/api/inven/useitem", {{"validId", ValidId}, {"data", log}}},
            {"/api/errorlog/saveErrorLog", {{"validId", ValidId}, {"userUUID", b}, {"errorjson", report}}},
            {"/api/errorlog/saveCustomLog",
             {{"validId", ValidId}, {"userUUID", b}, {"errorname", "LoadCheck"}, {"error", "x"}}},
            {"/api/friend/addPublicData",
             {{"validId", ValidId},
              {"userUUID", b},
              {"userNickname", "Bee"},
              {"data", R"({"ownerUUID":")" + b + R"(","level":9})"}}},
            {"/api/coupon/usecoupon", {{"validId", ValidId}, {"uuid", b}, {"coupon", "1NPUPPYWELCOME01"}}},
            {"/api/purchase/validSubscription", {{"validId", ValidId}, {"uuid", b}, {"modelname", "club"}}},
            {"/api/purchase/recordPurchase", Purchase("t-b1")},
            // The club, recorded as the game does: its purchase first.
            {"/api/purchase/recordPurchase", Purchase("t-b2", Club)},
            {"/api/purchase/recordSubscription",
             [&] {
                 // Builds the same t-b2 purchase again and adds the one field a subscription has
                 // on top; the lambda is called on the spot, while the list is being made.
                 auto fields = Purchase("t-b2", Club);
                 fields.emplace_back("modelname", "club");
                 return fields;
             }()},
            {"/api/mail/getMail", {{"validId", ValidId}, {"uuid", b}, {"createTick", "0"}}},
            {"/api/chat/getprivatelist", {{"validId", ValidId}, {"uuid", b}}},
            {"/api/chat/getprivate", {{"validId", ValidId}, {"uuid", b}, {"fromuuid", a}}},
            {"/api/user/setban",
             {{"validId", ValidId},
              {"userUUID", b},
              {"banstart", "01/01/2020 00:00:00"},
              {"banend", "01/01/2099 00:00:00"},
              {"banreason", "test"}}},
            {"/api/user/deleteUser", {{"validId", ValidId}, {"userUUID", b}}},
        };
    }

    // Rows of the tables a refused call could have written.
    int64_t WrittenRows() {
        // Reads the server's database file directly and adds up the rows of all the tables listed,
        // so a single number shows whether one of them grew. The total means something only when
        // compared with an earlier one.
        std::string error;
        auto db = Database::Open(server.DbPath(), error);
        EXPECT_TRUE(db) << error;
        // The expectation above has already failed the test. ASSERT_TRUE cannot be used here, as
        // it needs a function returning void, so the caller gets -1.
        if (!db) return -1;
        int64_t rows = 0;
        for (const char* table :
             {"item_logs", "login_logs", "error_logs", "custom_logs", "coupon_uses", "federation_tickets", "whitelist",
              "purchases", "subscriptions", "mails", "mail_deliveries"}) {
            // SQL takes no bound parameter for a table name, so it is joined into the text; the
            // names come only from the fixed list above.
            const auto count = db->Query(std::string("SELECT COUNT(*) FROM ") + table);
            // A count that fails adds -1000 instead of 0, so it does not look like an empty table.
            rows += count && !count->empty() ? Database::Integer(count->front()[0]) : -1000;
        }
        return rows;
    }

    std::string SaveOfB() {
        return CallAs(b, "/api/user/loaduserdata",
                      {{"validId", ValidId}, {"collectName", "data_user_public"}, {"userUUID", b}})["result"]["data"]
            .dump();
    }
};
}  // namespace

TEST_F(DevServerSession, CallsForAnotherPlayerAreRefusedAndChangeNothing) {
    const std::string saved = SaveOfB();
    const int64_t rowsBefore = WrittenRows();
    const DevServerProcess::Headers forged = {{SessionHeader, "0123456789abcdef0123456789abcdef"}};
    // Three callers take turns: another player who is logged in, one without a session, and one
    // with a made-up token. Each goes through the whole list, deleteUser included, so a removal
    // that slipped through in one round would also upset the next.
    for (const DevServerProcess::Headers& headers : {Session(a), DevServerProcess::Headers{}, forged}) {
        for (const auto& [path, fields] : ActingForB()) {
            SCOPED_TRACE(path);
            const nlohmann::json reply = CallWith(headers, path, fields, 401);
            EXPECT_TRUE(reply.contains("error")) << reply;
        }
    }
    EXPECT_EQ(SaveOfB(), saved);
    EXPECT_EQ(WrittenRows(), rowsBefore);
    // A login under the same guest name gives the same id only while the account exists. The empty
    // nickname then shows that changenick had no effect, and "False" that no ban was set.
    EXPECT_EQ(Guest("player-b"), b) << "B still exists";
    EXPECT_EQ(Login("player-b").value("nickname", "?"), "");
    EXPECT_EQ(Call("/api/user/checkbanperiod", {{"validId", ValidId}, {"userUUID", b}}).value("result", ""), "False");
}

TEST_F(DevServerSession, APlayersOwnCallsGoThrough) {
    // The counterpart of the refusals above: a server that answered 401 to everything, or a list
    // with malformed fields, would pass there but fail here.
    for (const auto& [path, fields] : ActingForB()) {
        SCOPED_TRACE(path);
        CallAs(b, path, fields, 200);
    }
    EXPECT_NE(Login("player-b").value("uuid", ""), b) << "B removed his own account";
}

// Logs, like saves, are the player's own: a list may not slip in a record of another.
TEST_F(DevServerSession, AnItemLogListWithAnotherPlayersRecordIsRefusedWhole) {
    nlohmann::json records = nlohmann::json::array();
    // The caller's own record comes first. A server that stored records while still checking the
    // list would have written it before meeting b's, and the row count would give that away.
    for (const std::string& uuid : {a, b})
        records.push_back(
            {{"uuid", uuid}, {"type", 22}, {"count", 5}, {"routetype", 0}, {"itemtype", "Bone"}, {"route", "Mail"}});
    const int64_t rowsBefore = WrittenRows();
    CallAs(a, "/api/inven/getitem", {{"validId", ValidId}, {"data", records.dump()}}, 401);
    EXPECT_EQ(WrittenRows(), rowsBefore);
}

TEST_F(DevServerSession, PublicProfilesOfOthersNeedNoSession) {
    const nlohmann::json profiles = CallWith({}, "/api/friend/getPublicData",
                                             {{"validId", ValidId}, {"uuidList", nlohmann::json::array({b}).dump()}});
    ASSERT_EQ(profiles.size(), 1u) << profiles;
    // The profile's data is JSON text inside the JSON reply, so it is parsed a second time. Level
    // 3 is what SetUp published.
    EXPECT_EQ(nlohmann::json::parse(profiles[0]["data"].get<std::string>())["level"], 3);
}

// The operator bans or removes any player and posts notices; without the key, or with a wrong one, no one does.
TEST_F(DevServerSession, OperatorCallsNeedTheOperatorKey) {
    const DevServerProcess::Fields notice = {
        {"validId", ValidId},
        {"data", R"({"noticeType":1,"title":"t","contents":"c","postingDate":"07/01/2025 00:00:00"})"}};
    const DevServerProcess::Fields ban = {{"validId", ValidId},
                                          {"userUUID", b},
                                          {"banstart", "01/01/2020 00:00:00"},
                                          {"banend", "01/01/2099 00:00:00"},
                                          {"banreason", "cheating"}};
    // As long as the right key and different only in its last letter, so comparing lengths or a
    // prefix would not be enough to refuse it.
    const DevServerProcess::Headers wrong = {{OperatorHeader, "session-test-operator-kez"}};
    const DevServerProcess::Headers right = {{OperatorHeader, OperatorKey}};
    for (const DevServerProcess::Headers& headers : {DevServerProcess::Headers{}, wrong, Session(a), Session(b)})
        CallWith(headers, "/api/notice/addNotice", notice, 401);
    // The ban's own player may send this call with his session, as ActingForB does; here there is
    // only a wrong key, which must not count for anything.
    CallWith(wrong, "/api/user/setban", ban, 401);
    EXPECT_EQ(Call("/api/notice/getNotice", {{"validId", ValidId}}).size(), 1u) << "only the welcome notice";

    CallWith(right, "/api/notice/addNotice", notice);
    EXPECT_EQ(Call("/api/notice/getNotice", {{"validId", ValidId}}).size(), 2u);
    CallWith(right, "/api/user/setban", ban);
    EXPECT_EQ(Call("/api/user/checkbanperiod", {{"validId", ValidId}, {"userUUID", b}}).value("banreason", ""),
              "cheating");
    CallWith(right, "/api/user/deleteUser", {{"validId", ValidId}, {"userUUID", b}});
    // A new id under the old guest name is the sign that the operator's removal took effect.
    EXPECT_NE(Guest("player-b"), b);
}

// The key is the option's, else the environment's; without either, no call is an operator's.
TEST(DevServerOperatorKey, TheKeyComesFromTheOptionOrTheEnvironmentAndThereIsNoDefault) {
    const DevServerProcess::Fields notice = {
        {"validId", DevServerTest::ValidId},
        {"data", R"({"noticeType":1,"title":"t","contents":"c","postingDate":"07/01/2025 00:00:00"})"}};
    struct Case {
        const char* environment;
        std::vector<std::string> args;
        std::vector<std::pair<std::string, int>> keys;  // key sent, status expected
    };
    // With no key configured, an empty key sent must not match the missing one. In the last row
    // the option replaces the environment's key, which is then refused: the two are never valid
    // side by side.
    const Case cases[] = {
        {nullptr, {}, {{"", 401}, {"x", 401}, {"null", 401}}},
        {"env-operator-key", {}, {{"env-operator-key", 200}, {"", 401}, {"env-operator-ke", 401}}},
        {"env-operator-key",
         {"--operator-key", "opt-operator-key"},
         {{"opt-operator-key", 200}, {"env-operator-key", 401}}},
    };
    for (const Case& c : cases) {
        // Set in the test's own process, because the server started below inherits its
        // environment.
        if (c.environment)
            setenv("DEVSERVER_OPERATOR_KEY", c.environment, 1);
        else
            unsetenv("DEVSERVER_OPERATOR_KEY");
        DevServerProcess server(c.args);
        // The started server has its own copy by now. Clearing the variable before the assertions
        // keeps it from reaching servers of later tests, even if this one stops early.
        unsetenv("DEVSERVER_OPERATOR_KEY");
        ASSERT_TRUE(server.Running()) << server.StartError();
        for (const auto& [key, status] : c.keys) {
            const auto reply = server.Post("/api/notice/addNotice", notice, {{DevServerTest::OperatorHeader, key}});
            ASSERT_TRUE(reply);
            EXPECT_EQ(reply->status, status) << (c.environment ? c.environment : "no key") << ", sent " << key;
        }
    }
}

TEST_F(DevServerSession, SessionsOutliveARestartAndEndWithTheAccount) {
    ASSERT_TRUE(server.Restart()) << server.StartError();
    // Still sent with the token from before the restart, so the session must have been kept on
    // disk. Record is parsed and dumped to get the same sorted form as the reply:
    // {"gold":120,"version":5}.
    EXPECT_EQ(SaveOfB(), nlohmann::json::parse(Record).dump());
    // Copied now, because the login on the next line replaces the stored token.
    const std::string oldSession = tokens[b];
    const std::string again = Guest("player-b");
    ASSERT_EQ(again, b);
    EXPECT_NE(tokens[b], oldSession) << "each login opens a session of its own";
    EXPECT_EQ(CallWith({{SessionHeader, oldSession}}, "/api/user/loaduserdata",
                       {{"validId", ValidId}, {"collectName", "data_user_public"}, {"userUUID", b}})["result"]["data"]
                  .dump(),
              nlohmann::json::parse(Record).dump())
        << "the earlier session still holds";

    CallAs(b, "/api/user/deleteUser", {{"validId", ValidId}, {"userUUID", b}});
    std::string error;
    auto db = Database::Open(server.DbPath(), error);
    ASSERT_TRUE(db) << error;
    // Counts by player and not by token, so both the earlier and the later session have to be
    // gone.
    const auto left = db->Query("SELECT COUNT(*) FROM sessions WHERE uuid = ?", {b});
    ASSERT_TRUE(left && !left->empty());
    EXPECT_EQ(Database::Integer(left->front()[0]), 0);
}

TEST_F(DevServerSession, TheRequestLogTellsOnlyWhetherASessionCame) {
    // SetUp has already made requests; after the reset the two calls below are entries 0 and 1 of
    // the log, while b's session goes on working.
    ASSERT_TRUE(server.Reset());
    CallAs(b, "/api/user/checkbanperiod", {{"validId", ValidId}, {"userUUID", b}});
    CallWith({}, "/api/notice/getNotice", {{"validId", ValidId}});
    const auto log = server.Requests();
    ASSERT_TRUE(log && log->size() == 2u);
    EXPECT_EQ((*log)[0]["session"], true);
    EXPECT_EQ((*log)[1]["session"], false);
    // Searches the whole log as text, so the token may not turn up under any other field either.
    EXPECT_EQ(log->dump().find(tokens[b]), std::string::npos);
}
