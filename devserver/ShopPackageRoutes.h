#pragma once
#include <cstdint>
#include <optional>
#include <string>

class Database;
class Router;

// The shop package list "/api/shoppack/getList" from the shop_packages table, in row order: each row's "ios" and
// "android" product ids, "show" and "sale". Empty until the shop fills it.
class ShopPackageRoutes {
public:
    static bool Prepare(Database& db);
    static void Register(Router& router);
    // Writes the row of id (a new row when absent); its id, or nullopt when the database failed.
    static std::optional<int64_t> Put(Database& db, std::optional<int64_t> id, const std::string& ios,
                                      const std::string& android, int64_t show, int64_t sale);
};
