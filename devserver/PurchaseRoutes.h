#pragma once

class Database;
class Router;

// Purchase and subscription records under "/api/purchase/". A purchase is one row per store transaction: the
// same transaction again from its own player succeeds without a new row, from anybody else it is refused. The
// white path is for white-listed players only. A subscription is recorded only for a receipt of the catalog's
// SubscriptionProduct that its player recorded as a purchase, and runs SubscriptionDays of server time.
class PurchaseRoutes {
public:
    static constexpr int SubscriptionDays = 30;
    static constexpr const char* SubscriptionProduct = "subscription";

    static bool Prepare(Database& db);
    static void Register(Router& router);
};
