#include "devserver/Database.h"
#include "tests/devserver/DevServerTest.h"

namespace {
struct PurchaseTest : DevServerTest {
    DevServerProcess::Fields Purchase(const std::string& uuid, const std::string& receipt) const {
        return {{"validId", ValidId}, {"uuid", uuid},      {"reciept", receipt}, {"productId", "pack_1"},
                {"price", "1.99"},    {"currency", "USD"}, {"type", ""},         {"value", ""}};
    }

    int64_t Count(const std::string& sql) {
        std::string error;
        auto db = Database::Open(server.DbPath(), error);
        EXPECT_TRUE(db) << error;
        const auto rows = db ? db->Query(sql) : std::nullopt;
        return rows && !rows->empty() ? Database::Integer(rows->front()[0]) : -1;
    }

    void WhiteList(const std::string& uuid) {
        std::string error;
        auto db = Database::Open(server.DbPath(), error);
        ASSERT_TRUE(db && db->Exec("INSERT INTO whitelist (uuid) VALUES (?)", {uuid})) << error;
    }
};

// One row per store transaction: its own player may send it again, nobody else may claim it.
TEST_F(PurchaseTest, ATransactionIsRecordedOnceForItsPlayer) {
    const std::string buyer = Guest("buyer");
    const std::string other = Guest("other");
    const std::string receipt = R"({"transactionId":"GPA.1234","payload":"x"})";
    struct Case {
        const std::string* uuid;
        std::string receipt;
        int status;
    };
    const Case cases[] = {
        {&buyer, receipt, 200},    {&buyer, receipt, 200},  // a retry after a lost reply
        {&other, receipt, 409},    {&buyer, R"({"transactionId":"GPA.5678"})", 200},
        {&buyer, "not json", 400}, {&buyer, R"({"transactionId":""})", 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.receipt);
        const nlohmann::json reply = Call("/api/purchase/recordPurchase", Purchase(*c.uuid, c.receipt), c.status);
        if (c.status == 200) {
            EXPECT_EQ(reply.value("result", ""), "success");
        }
    }
    EXPECT_EQ(Count("SELECT COUNT(*) FROM purchases"), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM purchases WHERE uuid <> '" + buyer + "'"), 0);
}

TEST_F(PurchaseTest, TheWhitePathIsForWhiteListedPlayersOnly) {
    const std::string tester = Guest("tester");
    Call("/api/purchase/recordPurchaseWhite", Purchase(tester, R"({"transactionId":"w-1"})"), 403);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM purchases"), 0);
    WhiteList(tester);
    Call("/api/purchase/recordPurchaseWhite", Purchase(tester, R"({"transactionId":"w-1"})"));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM purchases WHERE white = 1"), 1);
}

// The subscription check says "true" from the record until its term runs out, for that model only.
TEST_F(PurchaseTest, ASubscriptionIsValidWhileItRuns) {
    ASSERT_TRUE(server.SetClock("01/01/2030 00:00:00"));
    const std::string uuid = Guest("subscriber");
    const auto valid = [&](const std::string& model) {
        return Call("/api/purchase/validSubscription", {{"validId", ValidId}, {"uuid", uuid}, {"modelname", model}})
            .value("result", "");
    };
    EXPECT_EQ(valid("subscriptionpuppyclub"), "false");
    auto fields = Purchase(uuid, R"({"transactionId":"sub-1"})");
    fields.emplace_back("modelname", "subscriptionpuppyclub");
    EXPECT_EQ(Call("/api/purchase/recordSubscription", fields).value("result", ""), "success");
    EXPECT_EQ(valid("subscriptionpuppyclub"), "true");
    EXPECT_EQ(valid("othermodel"), "false");
    ASSERT_TRUE(server.SetClock("01/30/2030 23:59:00"));
    EXPECT_EQ(valid("subscriptionpuppyclub"), "true");
    ASSERT_TRUE(server.SetClock("01/31/2030 00:01:00"));
    EXPECT_EQ(valid("subscriptionpuppyclub"), "false");
}
}  // namespace
