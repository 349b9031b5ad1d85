/*
 * Redeems a coupon for an account and answers with its items or with a text that says why not.
 * UseCoupon does its lookups and the record of the use in one database transaction, and sends the
 * reply only after that has ended. Prepare makes the two tables and adds two coupons.
 */
#include "devserver/CouponRoutes.h"

#include "devserver/Database.h"
#include "devserver/Router.h"
#include "devserver/ServerClock.h"

namespace {
void UseCoupon(ApiCall& call) {
    const std::string uuid = call.Player("uuid");
    const std::string code = call.NonEmpty("coupon");
    if (!call.Ok()) return;
    Database& db = call.context.db;
    // One reading of the clock serves both the expiry test and the recorded time of use.
    const int64_t now = call.context.clock.Now().Ticks();
    nlohmann::ordered_json reply;
    // The use is recorded in the same transaction that finds it unused, so two requests cannot both redeem.
    const bool done = db.Transaction([&] {
        const auto coupons = db.Query("SELECT items, expires_ticks FROM coupons WHERE code = ?", {code});
        if (!coupons) return false;
        if (coupons->empty()) {
            // A refusal is a finished answer, so the work returns true; false is kept for failures
            // that end in DatabaseError.
            reply = "Invalid coupon";
            return true;
        }
        const Database::Row& coupon = coupons->front();
        // A null expiry means the coupon does not run out. One that expires at tick 100 is already
        // refused when now is 100.
        if (!Database::IsNull(coupon[1]) && Database::Integer(coupon[1]) <= now) {
            reply = "Expired";
            return true;
        }
        const auto used = db.Query("SELECT 1 FROM coupon_uses WHERE code = ? AND uuid = ?", {code, uuid});
        if (!used) return false;
        if (!used->empty()) {
            reply = "Already used";
            return true;
        }
        if (!db.Exec("INSERT INTO coupon_uses (code, uuid, used_ticks) VALUES (?, ?, ?)", {code, uuid, now}))
            return false;
        // The items are parsed without exceptions. Text that is not JSON gives a discarded value,
        // and returning false then rolls back the use just inserted, so the account does not lose
        // its coupon.
        reply = nlohmann::ordered_json::parse(Database::Text(coupon[0]), nullptr, false);
        return !reply.is_discarded();
    });
    if (!done) return call.DatabaseError();
    call.Reply(reply);
}
}  // namespace

bool CouponRoutes::Prepare(Database& db) {
    // OR IGNORE leaves a coupon row alone when its code is already there, so running this at each
    // start keeps changed items or expiry dates.
    const int64_t longAgo = DateTime(2000, 1, 1).Ticks();
    return db.Exec(
               "CREATE TABLE IF NOT EXISTS coupons (code TEXT PRIMARY KEY, items TEXT NOT NULL, "
               "expires_ticks INTEGER)") &&
           db.Exec(
               "CREATE TABLE IF NOT EXISTS coupon_uses (code TEXT NOT NULL, uuid TEXT NOT NULL, "
               "used_ticks INTEGER NOT NULL, PRIMARY KEY (code, uuid))") &&
           db.Exec("INSERT OR IGNORE INTO coupons (code, items, expires_ticks) VALUES (?, ?, NULL)",
                   {WelcomeCode, R"([{"itemIndex":0,"itemCount":1000,"itemType":0},)"
                                 R"({"itemIndex":0,"itemCount":100,"itemType":1}])"}) &&
           db.Exec("INSERT OR IGNORE INTO coupons (code, items, expires_ticks) VALUES (?, ?, ?)",
                   {ExpiredCode, R"([{"itemIndex":0,"itemCount":1,"itemType":1}])", longAgo});
}

void CouponRoutes::Register(Router& router) {
    router.Post("/api/coupon/usecoupon", Access::Player({"uuid"}), UseCoupon);
}
