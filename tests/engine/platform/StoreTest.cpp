/*
 * Runs the store against a small catalogue and a temporary data folder, and compares the reports
 * it makes with expected lines of text. Purchases and redeliveries do not report directly: they
 * wait in the main thread queue until Reports::Take drains it. The fixture must set the resources,
 * the data path and the receipt key before it initializes the store. Restart plays a new run of
 * the game, which is how the tests see which transactions survive.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/MainThreadQueue.h"
#include "engine/crypto/HmacSha256.h"
#include "engine/io/DataPath.h"
#include "engine/io/Resources.h"
#include "engine/io/Settings.h"
#include "engine/platform/Store.h"
#include "tests/engine/io/TempFolder.h"

namespace {
// The reports a store made, in order.
struct Reports : Store::Listener {
    std::vector<std::string> lines;

    // Called for transactions the store brings back by itself, as opposed to those answered
    // through the callbacks of a purchase; the different first word keeps the two apart in the
    // lines.
    void ProcessPurchase(const Store::Purchase& purchase) override {
        lines.push_back("redelivered " + purchase.definitionId + " " + purchase.transactionId);
    }
    // The callback holds a pointer to this object, so the object has to outlive any report still
    // waiting in the queue.
    Store::Completion Done() {
        return
            [this](const Store::Purchase& p) { lines.push_back("done " + p.definitionId + " " + p.storeSpecificId); };
    }
    Store::Failure Failed() {
        return [this](const std::string& id, Store::FailureReason reason) {
            lines.push_back("failed " + id + " " + Store::ReasonName(reason));
        };
    }
    // Runs the waiting reports first, then hands over the lines and leaves the list empty, so that
    // the next call returns only what came after this one.
    std::vector<std::string> Take() {
        MainThreadQueue::Instance().Drain();
        return std::exchange(lines, {});
    }
};

class StoreTest : public testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(resources.File("store"));
        std::ofstream(resources.File("store/StoreCatalog.json"))
            << R"({"products": [{"id": "package.1", "storeIDs": [{"store": "AppleAppStore", "id": "ios.pack1"},)"
               R"( {"store": "GooglePlay", "id": "and.pack1"}], "priceText": "$1.99", "price": "1.99",)"
               R"( "currency": "USD"}, {"id": "pass.0", "storeIDs": [{"store": "GooglePlay", "id": "and.pass0"}]}]})";
        Resources::SetRoot(resources.path);
        DataPath::Set(data.path);
        Settings::Set("store.receiptKey", "key");
        Restart();
    }
    // The queue is cleared while the reports member still exists, because callbacks left in it
    // would point to that member.
    void TearDown() override {
        Store::ResetForTests();
        MainThreadQueue::Instance().Clear();
        Settings::ResetForTests();
        Resources::ResetForTests();
        DataPath::ResetForTests();
    }

    // A new run of the game on the same data folder.
    void Restart() {
        // Drops the store's state and the reports still queued from the previous run, so whatever
        // Take returns next comes from the new start. The data folder and the settings stay as
        // they are.
        Store::ResetForTests();
        MainThreadQueue::Instance().Clear();
        ASSERT_TRUE(Store::Initialize(reports));
    }

    TempFolder resources;
    TempFolder data;
    Reports reports;
};

TEST_F(StoreTest, APurchaseEndsAsItsOutcomeSays) {
    struct Case {
        std::optional<Store::Outcome> outcome;
        std::string product;
        std::string report;
    };
    // A product can be asked for by its catalogue id or its store id: and.pack1 is reported under
    // package.1. The last two cases are set to succeed yet fail, because an id without a catalogue
    // entry is turned down whatever the outcome.
    const Case cases[] = {
        {Store::Outcome::Succeed, "package.1", "done package.1 and.pack1"},
        {Store::Outcome::Succeed, "and.pack1", "done package.1 and.pack1"},
        {Store::Outcome::Cancel, "package.1", "failed package.1 UserCancelled"},
        {Store::Outcome::Fail, "package.1", "failed package.1 PaymentDeclined"},
        {Store::Outcome::Succeed, "block.iap", "failed block.iap ProductUnavailable"},
        {Store::Outcome::Succeed, "package.9", "failed package.9 ProductUnavailable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.product);
        Store::SetOutcome(c.outcome);
        Store::InitiatePurchase(c.product, reports.Done(), reports.Failed());
        EXPECT_TRUE(reports.lines.empty()) << "reports come in a later frame";
        EXPECT_EQ(reports.Take(), std::vector<std::string>{c.report});
    }
    EXPECT_EQ(Store::Unfinished().size(), 2u) << "only the paid ones are kept";

    // After a reset with no Initialize, even a product the catalogue knows is refused, and the
    // refusal still comes through the queue.
    Store::ResetForTests();
    Store::InitiatePurchase("package.1", reports.Done(), reports.Failed());
    EXPECT_EQ(reports.Take(), std::vector<std::string>{"failed package.1 PurchasingUnavailable"});
}

// The receipt names the transaction and the store id, signed under the receipt key.
TEST_F(StoreTest, TheReceiptIsSignedForItsTransactionAndProduct) {
    std::optional<Store::Purchase> bought;
    Store::InitiatePurchase(
        "package.1", [&](const Store::Purchase& p) { bought = p; }, reports.Failed());
    reports.Take();
    ASSERT_TRUE(bought);
    // The price handed over is the catalogue's plain "price", 1.99, not its "priceText" with the
    // currency sign.
    EXPECT_EQ(bought->localizedPrice, "1.99");
    EXPECT_EQ(bought->isoCurrencyCode, "USD");
    const auto receipt = nlohmann::json::parse(bought->receipt);
    EXPECT_EQ(receipt["store"], "local");
    EXPECT_EQ(receipt["transactionId"], bought->transactionId);
    EXPECT_EQ(receipt["productId"], "and.pack1");
    EXPECT_EQ(receipt["signature"], HmacSha256::Hex("key", bought->transactionId + ":and.pack1"));
    // The check above uses the same helper on both sides, so a fixed digest is needed to prove the
    // helper itself.
    EXPECT_EQ(HmacSha256::Hex("key", "The quick brown fox jumps over the lazy dog"),
              "f7bc83f430538424b13298e6aa6fb143ef4d59a14946175997479dbc2d1a3cd8");
    // A key in the environment signs instead of the setting's.
    ::setenv(Store::ReceiptKeyVariable, "other", 1);
    // The variable belongs to the whole process, so it is removed right after this one receipt and
    // cannot sign those of later tests.
    const auto signedByEnvironment = nlohmann::json::parse(Store::Receipt("t-9", "and.pack1"));
    ::unsetenv(Store::ReceiptKeyVariable);
    EXPECT_EQ(signedByEnvironment["signature"], HmacSha256::Hex("other", "t-9:and.pack1"));
}

// Paid, deferred and setting-held transactions come again at every start until finished; once finished, never.
TEST_F(StoreTest, UnfinishedTransactionsAreReDeliveredUntilFinished) {
    // Only pass.0 is in the catalogue; held-2 names an unknown product and is absent from the
    // redeliveries below.
    Settings::Set("platform.store.unfinished", R"([{"productId": "pass.0", "transactionId": "held-1"},)"
                                               R"( {"productId": "nothing.7", "transactionId": "held-2"}])");
    Settings::Set("platform.store.deliveries", "2");
    std::string paid;
    Store::InitiatePurchase("package.1", [&](const Store::Purchase& p) { paid = p.transactionId; }, {});
    Store::SetOutcome(Store::Outcome::Defer);
    Store::InitiatePurchase("package.1", reports.Done(), reports.Failed());
    reports.Take();
    ASSERT_FALSE(paid.empty());

    Restart();
    // The paid purchase was made first and sits at index 0, so the deferred one is at 1. Its id is
    // read here because a deferred purchase has called neither callback.
    const std::string deferred = Store::Unfinished().at(1).transactionId;
    EXPECT_EQ(reports.Take(),
              (std::vector<std::string>{"redelivered package.1 " + paid, "redelivered package.1 " + paid,
                                        "redelivered package.1 " + deferred, "redelivered package.1 " + deferred,
                                        "redelivered pass.0 held-1", "redelivered pass.0 held-1"}));
    // The setting still lists held-1, so its absence after the restart shows that a finished id is
    // remembered across runs.
    Store::Finish(paid);
    Store::Finish("held-1");
    Settings::Set("platform.store.deliveries", "1");
    Restart();
    EXPECT_EQ(reports.Take(), std::vector<std::string>{"redelivered package.1 " + deferred});
    Store::Finish(deferred);
    Restart();
    EXPECT_EQ(reports.Take(), std::vector<std::string>{});
}
}  // namespace
