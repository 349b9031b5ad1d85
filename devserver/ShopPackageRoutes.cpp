/*
 * Serves the shop's package list by merging two sources: the shop_packages table, which Put
 * writes, and the store catalog loaded with the server. GetList puts the table's rows first and
 * lets them override the catalog, so a product can be hidden or taken off sale by writing a row
 * for it. Prepare must have created the table before either is used.
 */
#include "devserver/ShopPackageRoutes.h"

#include <set>

#include "devserver/Database.h"
#include "devserver/Router.h"

namespace {
// The list carries its flags as text, not as JSON booleans; any value other than 0 counts as true.
const char* Flag(int64_t value) {
    return value != 0 ? "true" : "false";
}

// "validId". The table's rows, then every catalog product the table does not name, shown and on sale.
void GetList(ApiCall& call) {
    const auto rows = call.context.db.Query("SELECT ios, android, show, sale FROM shop_packages ORDER BY id");
    if (!rows) return call.DatabaseError();
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    std::set<std::string> listed;
    for (const auto& row : *rows) {
        list.push_back({{"ios", Database::Text(row[0])},
                        {"android", Database::Text(row[1])},
                        {"show", Flag(Database::Integer(row[2]))},
                        {"sale", Flag(Database::Integer(row[3]))}});
        listed.insert(Database::Text(row[0]));
        listed.insert(Database::Text(row[1]));
    }
    for (const StoreCatalog::Product& product : call.context.catalog.products) {
        // One shared id is enough to leave the product out: a row with ios "a" and android "b"
        // also stands for a catalog product with ios "a" and android "c".
        if (listed.contains(product.ios) || listed.contains(product.android)) continue;
        list.push_back({{"ios", product.ios}, {"android", product.android}, {"show", "true"}, {"sale", "true"}});
    }
    call.Reply(list);
}
}  // namespace

bool ShopPackageRoutes::Prepare(Database& db) {
    return db.Exec(
        "CREATE TABLE IF NOT EXISTS shop_packages (id INTEGER PRIMARY KEY, ios TEXT NOT NULL, android TEXT NOT NULL, "
        "show INTEGER NOT NULL DEFAULT 1, sale INTEGER NOT NULL DEFAULT 0)");
}

std::optional<int64_t> ShopPackageRoutes::Put(Database& db, std::optional<int64_t> id, const std::string& ios,
                                              const std::string& android, int64_t show, int64_t sale) {
    // A null id makes SQLite assign the next one, while an id already in the table turns the
    // insert into an update of that row. An id that is given but not yet used creates the row
    // under that number. RETURNING yields the id in all three cases.
    const auto rows = db.Query(
        "INSERT INTO shop_packages (id, ios, android, show, sale) VALUES (?, ?, ?, ?, ?) "
        "ON CONFLICT (id) DO UPDATE SET ios = excluded.ios, android = excluded.android, show = excluded.show, "
        "sale = excluded.sale RETURNING id",
        {id ? Database::Value(*id) : Database::Value(nullptr), ios, android, show, sale});
    if (!rows || rows->empty()) return std::nullopt;
    return Database::Integer(rows->front()[0]);
}

void ShopPackageRoutes::Register(Router& router) {
    router.Post("/api/shoppack/getList", Access::Open("the shop list is the same for every player"), GetList);
}
