/*
 * Records store purchases and subscriptions and tells whether a subscription is running. Both
 * recording routes follow the same path: read the form, have TransactionId verify the receipt,
 * then look up and insert inside one database transaction keyed by the store's transaction id. A
 * subscription also needs the purchase row of the same transaction, so recordPurchase or
 * recordPurchaseWhite has to succeed before recordSubscription. Checking a subscription only
 * compares the stored start and end ticks with the server clock.
 */
#include "devserver/PurchaseRoutes.h"

#include "devserver/Database.h"
#include "devserver/Router.h"
#include "devserver/ServerClock.h"
#include "engine/crypto/HmacSha256.h"
#include "engine/time/DateTime.h"

namespace {
// A failed query counts as not listed, so a database error refuses the white path rather than
// opening it.
bool IsWhite(Database& db, const std::string& uuid) {
    const auto rows = db.Query("SELECT 1 FROM whitelist WHERE uuid = ?", {uuid});
    return rows && !rows->empty();
}

// The store transaction of a receipt the store signed for productId: {"store", "transactionId", "productId",
// "signature"}, the signature being the hex HMAC-SHA256 of "transactionId:productId" under the receipt key, and
// productId a catalog product. Empty, with the fault set, for any other receipt.
std::string TransactionId(ApiCall& call, const std::string& receipt, const std::string& productId) {
    const ServerContext& context = call.context;
    // Without a key no signature can be verified, so every receipt is refused before it is even
    // parsed.
    if (context.receiptKey.empty()) {
        call.Fault("this server has no receipt key", 403);
        return {};
    }
    // With exceptions turned off, malformed JSON gives a discarded value instead of a throw. That
    // value is no object, so each lookup below yields an empty string and the receipt fails at the
    // transactionId test.
    const auto parsed = nlohmann::ordered_json::parse(receipt, nullptr, false);
    // A missing key and a value of another type both read as empty, so a transactionId sent as a
    // number counts as missing.
    const auto text = [&](const char* key) {
        const auto found = parsed.is_object() ? parsed.find(key) : parsed.end();
        return found != parsed.end() && found->is_string() ? found->get<std::string>() : std::string();
    };
    const std::string transaction = text("transactionId");
    if (transaction.empty()) {
        call.Fault("the receipt names no transactionId");
        return {};
    }
    // Both ids are part of the signed text: transaction "T1" for product "gems" is signed as
    // "T1:gems", so that receipt cannot be used for another product. The comparison is exact, so
    // the hex digits must have the letter case that HmacSha256::Hex produces.
    if (text("productId") != productId ||
        text("signature") != HmacSha256::Hex(context.receiptKey, transaction + ":" + productId)) {
        call.Fault("the receipt is not the store's for this product");
        return {};
    }
    if (!context.catalog.Sells(productId)) {
        call.Fault("the store sells no product " + productId);
        return {};
    }
    return transaction;
}

// "validId", "uuid", "reciept", "productId", "price", "currency", "type", "value".
void Record(ApiCall& call, bool white) {
    const std::string uuid = call.Player("uuid");
    const std::string receipt = call.NonEmpty("reciept");
    const std::string productId = call.NonEmpty("productId");
    const std::string price = call.Text("price");
    const std::string currency = call.Text("currency");
    const std::string type = call.Text("type");
    const std::string value = call.Text("value");
    if (!call.Ok()) return;
    const std::string transaction = TransactionId(call, receipt, productId);
    // TransactionId reports failure through the call's fault, so Ok is asked again before its
    // result is used as a key.
    if (!call.Ok()) return;
    Database& db = call.context.db;
    if (white && !IsWhite(db, uuid)) return call.Fault("not on the white list", 403);
    bool otherPlayers = false;
    // The lambda returns false only for a database error. A transaction that belongs to someone
    // else ends it with true and is passed out through otherPlayers, so that the two cases get
    // different faults below.
    const bool done = db.Transaction([&] {
        const auto rows = db.Query("SELECT uuid FROM purchases WHERE transaction_id = ?", {transaction});
        if (!rows) return false;
        if (!rows->empty()) {
            // A repeat by the same player leaves the first row as it is: a different price or
            // value sent the second time is not stored, yet the reply is still success.
            otherPlayers = Database::Text(rows->front()[0]) != uuid;
            return true;
        }
        return db.Exec(
            "INSERT INTO purchases (transaction_id, uuid, product_id, price, currency, type, value, receipt, white, "
            "recorded_ticks) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {transaction, uuid, productId, price, currency, type, value, receipt, int64_t{white ? 1 : 0},
             call.context.clock.Now().Ticks()});
    });
    if (!done) return call.DatabaseError();
    if (otherPlayers) return call.Fault("the transaction is another player's");
    call.Reply({{"result", "success"}});
}

// As a purchase, with "modelname"; the subscription runs from now. Only a receipt of the catalog's subscription
// product counts, and only as the purchase its player recorded first (the game records every purchase, the club
// included, before it grants it).
void RecordSubscription(ApiCall& call) {
    const std::string uuid = call.Player("uuid");
    const std::string receipt = call.NonEmpty("reciept");
    const std::string productId = call.NonEmpty("productId");
    // These four values are not stored with a subscription. They are read so that a fault in one
    // of them still stops the call at the Ok check.
    call.Text("price");
    call.Text("currency");
    call.Text("type");
    call.Text("value");
    const std::string modelname = call.NonEmpty("modelname");
    // Asking Ok first keeps this fault from being raised on top of one from the reads above.
    if (call.Ok() && !call.context.catalog.IsStoreIdOf(PurchaseRoutes::SubscriptionProduct, productId))
        call.Fault("the product " + productId + " is no subscription");
    if (!call.Ok()) return;
    const std::string transaction = TransactionId(call, receipt, productId);
    if (!call.Ok()) return;
    Database& db = call.context.db;
    // One clock reading serves for both start and end, so the stored span is exactly
    // SubscriptionDays long.
    const DateTime now = call.context.clock.Now();
    // Stays null unless the lambda turns the call down. It only ever points to string literals,
    // which remain valid after the lambda returns.
    const char* refusal = nullptr;
    const bool done = db.Transaction([&] {
        const auto bought = db.Query("SELECT uuid FROM purchases WHERE transaction_id = ?", {transaction});
        if (!bought) return false;
        // The empty test must come first, since front() on an empty result is undefined.
        if (bought->empty() || Database::Text(bought->front()[0]) != uuid) {
            refusal = "the transaction is no purchase of this player's";
            return true;
        }
        const auto rows = db.Query("SELECT uuid FROM subscriptions WHERE transaction_id = ?", {transaction});
        if (!rows) return false;
        // Sending the receipt again changes neither start nor end: recorded on day 0 and sent
        // again on day 10, the subscription still ends on day 30.
        if (!rows->empty()) {
            if (Database::Text(rows->front()[0]) != uuid) refusal = "the transaction is another player's";
            return true;
        }
        return db.Exec(
            "INSERT INTO subscriptions (transaction_id, uuid, modelname, product_id, receipt, start_ticks, "
            "end_ticks) VALUES (?, ?, ?, ?, ?, ?, ?)",
            {transaction, uuid, modelname, productId, receipt, now.Ticks(),
             (now + TimeSpan::FromDays(PurchaseRoutes::SubscriptionDays)).Ticks()});
    });
    if (!done) return call.DatabaseError();
    if (refusal) return call.Fault(refusal);
    call.Reply({{"result", "success"}});
}

// "validId", "uuid", "modelname": "true" while a subscription of that model runs; the client looks for "true"
// anywhere in the reply.
void ValidSubscription(ApiCall& call) {
    const std::string uuid = call.Player("uuid");
    const std::string modelname = call.NonEmpty("modelname");
    if (!call.Ok()) return;
    const int64_t now = call.context.clock.Now().Ticks();
    // The start tick is included and the end tick is not, so a subscription recorded at tick t is
    // valid at t and no longer at t plus 30 days. Any one matching row is enough, so overlapping
    // subscriptions do no harm.
    const auto rows = call.context.db.Query(
        "SELECT 1 FROM subscriptions WHERE uuid = ? AND modelname = ? AND start_ticks <= ? AND end_ticks > ?",
        {uuid, modelname, now, now});
    if (!rows) return call.DatabaseError();
    // The answer is a string, not a JSON boolean. The other reply must not contain the letters
    // "true" anywhere, and "false" keeps to that.
    call.Reply({{"result", rows->empty() ? "false" : "true"}});
}
}  // namespace

bool PurchaseRoutes::Prepare(Database& db) {
    // The second table is tried only if the first statement succeeded, and the result is true only
    // when both did. The primary key on transaction_id in each table is what holds a store
    // transaction to one row.
    return db.Exec(
               "CREATE TABLE IF NOT EXISTS purchases (transaction_id TEXT PRIMARY KEY, uuid TEXT NOT NULL, "
               "product_id TEXT NOT NULL, price TEXT NOT NULL, currency TEXT NOT NULL, type TEXT NOT NULL, "
               "value TEXT NOT NULL, receipt TEXT NOT NULL, white INTEGER NOT NULL, recorded_ticks INTEGER NOT "
               "NULL)") &&
           db.Exec(
               "CREATE TABLE IF NOT EXISTS subscriptions (transaction_id TEXT PRIMARY KEY, uuid TEXT NOT NULL, "
               "modelname TEXT NOT NULL, product_id TEXT NOT NULL, receipt TEXT NOT NULL, "
               "start_ticks INTEGER NOT NULL, end_ticks INTEGER NOT NULL)");
}

void PurchaseRoutes::Register(Router& router) {
    router.Post("/api/purchase/validSubscription", Access::Player({"uuid"}), ValidSubscription);
    router.Post("/api/purchase/recordSubscription", Access::Player({"uuid"}), RecordSubscription);
    // Both purchase routes share Record; the flag adds the white-list check and is stored in the
    // row's white column.
    router.Post("/api/purchase/recordPurchase", Access::Player({"uuid"}), [](ApiCall& call) { Record(call, false); });
    router.Post("/api/purchase/recordPurchaseWhite", Access::Player({"uuid"}),
                [](ApiCall& call) { Record(call, true); });
}
