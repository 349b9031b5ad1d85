#pragma once

class Router;

// The subscription check of start-up. No purchase is recorded here yet, so no account holds the subscription.
class PurchaseRoutes {
public:
    static void Register(Router& router);
};
