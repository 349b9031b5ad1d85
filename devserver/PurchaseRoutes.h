#pragma once

class Database;
class Router;

// Purchase and subscription records under "/api/purchase/". A purchase is one row per store transaction: the
// same transaction again from its own player succeeds without a new row, from anybody else it is refused. The
// white path is for white-listed players only. A recorded subscription runs SubscriptionDays of server time.
class PurchaseRoutes {
public:
    static constexpr int SubscriptionDays = 30;

    static bool Prepare(Database& db);
    static void Register(Router& router);
};
