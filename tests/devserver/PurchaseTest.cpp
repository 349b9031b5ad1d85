#include <fstream>

#include "devserver/Database.h"
#include "engine/crypto/HmacSha256.h"
#include "tests/devserver/DevServerTest.h"

namespace {
constexpr const char* ReceiptKey = "test-receipt-key";

// A catalog of two products, written once per test program.
std::string CatalogFile() {
    static const std::string path = [] {
        const std::string file = testing::TempDir() + "/purchase-test-catalog.json";
        std::ofstream(file) << R"({"products": [)"
                               R"({"id": "package.1", "storeIDs": [{"store": "GooglePlay", "id": "pack_1"},)"
                               R"( {"store": "AppleAppStore", "id": "ios.pack_1"}]},)"
                               R"({"id": "subscription", "storeIDs": [{"store": "GooglePlay", "id": "club_1"}]}]})";
        return file;
    }();
    return path;
}

// A receipt as the store signs it.
std::string Receipt(const std::string& transaction, const std::string& product = "pack_1",
                    const std::string& key = ReceiptKey) {
    return nlohmann::json{{"store", "local"},
                          {"transactionId", transaction},
                          {"productId", product},
                          {"signature", HmacSha256::Hex(key, transaction + ":" + product)}}
        .dump();
}

struct PurchaseTest : DevServerTest {
    PurchaseTest() : DevServerTest({"--receipt-key", ReceiptKey, "--catalog", CatalogFile()}) {}
    explicit PurchaseTest(std::vector<std::string> args) : DevServerTest(std::move(args)) {}

    DevServerProcess::Fields Purchase(const std::string& uuid, const std::string& receipt,
                                      const std::string& product = "pack_1") const {
        return {{"validId", ValidId}, {"uuid", uuid},      {"reciept", receipt}, {"productId", product},
                {"price", "1.99"},    {"currency", "USD"}, {"type", ""},         {"value", ""}};
    }

    DevServerProcess::Fields Subscription(const std::string& uuid, const std::string& receipt,
                                          const std::string& product = "club_1") const {
        DevServerProcess::Fields fields = Purchase(uuid, receipt, product);
        fields.emplace_back("modelname", "subscriptionpuppyclub");
        return fields;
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
    const std::string receipt = Receipt("GPA.1234");
    struct Case {
        const std::string* uuid;
        std::string receipt;
        std::string product;
        int status;
    };
    const Case cases[] = {
        {&buyer, receipt, "pack_1", 200},
        {&buyer, receipt, "pack_1", 200},  // a retry after a lost reply
        {&other, receipt, "pack_1", 400},
        {&buyer, Receipt("GPA.5678"), "pack_1", 200},
        {&buyer, "not json", "pack_1", 400},
        {&buyer, Receipt(""), "pack_1", 400},
        {&buyer, R"({"transactionId":"GPA.9"})", "pack_1", 400},           // unsigned
        {&buyer, Receipt("GPA.9", "pack_1", "other key"), "pack_1", 400},  // signed under another key
        {&buyer, Receipt("GPA.9", "club_1"), "pack_1", 400},               // signed for another product
        {&buyer, Receipt("GPA.9", "pack_9"), "pack_9", 400},               // not in the catalog
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.receipt);
        const nlohmann::json reply =
            Call("/api/purchase/recordPurchase", Purchase(*c.uuid, c.receipt, c.product), c.status);
        if (c.status == 200) {
            EXPECT_EQ(reply.value("result", ""), "success");
        }
    }
    EXPECT_EQ(Count("SELECT COUNT(*) FROM purchases"), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM purchases WHERE uuid <> '" + buyer + "'"), 0);
}

TEST_F(PurchaseTest, TheWhitePathIsForWhiteListedPlayersOnly) {
    const std::string tester = Guest("tester");
    Call("/api/purchase/recordPurchaseWhite", Purchase(tester, Receipt("w-1")), 403);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM purchases"), 0);
    WhiteList(tester);
    Call("/api/purchase/recordPurchaseWhite", Purchase(tester, Receipt("w-1")));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM purchases WHERE white = 1"), 1);
}

// The club as the game buys it: the purchase record first, then the subscription record of the same receipt.
TEST_F(PurchaseTest, ASubscriptionIsValidWhileItRuns) {
    ASSERT_TRUE(server.SetClock("01/01/2030 00:00:00"));
    const std::string uuid = Guest("subscriber");
    const auto valid = [&](const std::string& model) {
        return Call("/api/purchase/validSubscription", {{"validId", ValidId}, {"uuid", uuid}, {"modelname", model}})
            .value("result", "");
    };
    EXPECT_EQ(valid("subscriptionpuppyclub"), "false");
    Call("/api/purchase/recordPurchase", Purchase(uuid, Receipt("sub-1", "club_1"), "club_1"));
    EXPECT_EQ(
        Call("/api/purchase/recordSubscription", Subscription(uuid, Receipt("sub-1", "club_1"))).value("result", ""),
        "success");
    EXPECT_EQ(valid("subscriptionpuppyclub"), "true");
    EXPECT_EQ(valid("othermodel"), "false");
    // Recorded again, the same transaction neither adds a row nor moves the term.
    EXPECT_EQ(
        Call("/api/purchase/recordSubscription", Subscription(uuid, Receipt("sub-1", "club_1"))).value("result", ""),
        "success");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM subscriptions"), 1);
    ASSERT_TRUE(server.SetClock("01/30/2030 23:59:00"));
    EXPECT_EQ(valid("subscriptionpuppyclub"), "true");
    ASSERT_TRUE(server.SetClock("01/31/2030 00:01:00"));
    EXPECT_EQ(valid("subscriptionpuppyclub"), "false");
}

// Only the subscriber's own club purchase turns the club on: a package's receipt, a club receipt never recorded
// as a purchase and another player's club purchase are refused, and nothing is written.
TEST_F(PurchaseTest, ASubscriptionIsOnlyItsPlayersClubPurchase) {
    const std::string player = Guest("player");
    const std::string other = Guest("other");
    Call("/api/purchase/recordPurchase", Purchase(player, Receipt("pack-of-player")));
    Call("/api/purchase/recordPurchase", Purchase(other, Receipt("club-of-other", "club_1"), "club_1"));
    struct Case {
        const char* what;
        std::string receipt;
        std::string product;
    };
    const Case cases[] = {
        {"the player's own package", Receipt("pack-of-player"), "pack_1"},
        {"a club receipt never recorded as a purchase", Receipt("club-unrecorded", "club_1"), "club_1"},
        {"another player's club purchase", Receipt("club-of-other", "club_1"), "club_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Call("/api/purchase/recordSubscription", Subscription(player, c.receipt, c.product), 400);
        EXPECT_EQ(Count("SELECT COUNT(*) FROM subscriptions"), 0);
    }
    EXPECT_EQ(Call("/api/purchase/validSubscription",
                   {{"validId", ValidId}, {"uuid", player}, {"modelname", "subscriptionpuppyclub"}})
                  .value("result", ""),
              "false");
}

// Without a receipt key nothing can be checked, so nothing is recorded.
struct KeylessPurchaseTest : PurchaseTest {
    KeylessPurchaseTest() : PurchaseTest(std::vector<std::string>{"--catalog", CatalogFile()}) {}
};

TEST_F(KeylessPurchaseTest, ARecordIsRefusedWithoutAReceiptKey) {
    const std::string buyer = Guest("buyer");
    Call("/api/purchase/recordPurchase", Purchase(buyer, Receipt("k-1")), 403);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM purchases"), 0);
}
}  // namespace
