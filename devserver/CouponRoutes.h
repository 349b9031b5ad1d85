#pragma once

class Database;
class Router;

// "/api/coupon/usecoupon": redeems a coupon code once per account. The reply is the JSON text "Invalid coupon"
// (no such code), "Expired" (past its expiry by the server clock) or "Already used" (this account redeemed it),
// or the coupon's items as a JSON array of {"itemIndex", "itemCount", "itemType"} (mail item codes).
class CouponRoutes {
public:
    // A coupon that grants 1000 bones and 100 meat, and one that expired long ago.
    static constexpr const char* WelcomeCode = "1NPUPPYWELCOME01";
    static constexpr const char* ExpiredCode = "1NPUPPYEXPIRED01";

    static bool Prepare(Database& db);
    static void Register(Router& router);
};
