#pragma once

class Database;
class Router;

// The shop package list "/api/shoppack/getList" from the shop_packages table, in row order: each row's "ios" and
// "android" product ids, "show" and "sale". Empty until the shop fills it.
class ShopPackageRoutes {
public:
    static bool Prepare(Database& db);
    static void Register(Router& router);
};
