#include "devserver/ShopPackageRoutes.h"

#include "devserver/Database.h"
#include "devserver/Router.h"

namespace {
// "validId".
void GetList(ApiCall& call) {
    const auto rows = call.context.db.Query("SELECT ios, android, show, sale FROM shop_packages ORDER BY id");
    if (!rows) return call.DatabaseError();
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& row : *rows)
        list.push_back({{"ios", Database::Text(row[0])},
                        {"android", Database::Text(row[1])},
                        {"show", Database::Integer(row[2])},
                        {"sale", Database::Integer(row[3])}});
    call.Reply(list);
}
}  // namespace

bool ShopPackageRoutes::Prepare(Database& db) {
    return db.Exec(
        "CREATE TABLE IF NOT EXISTS shop_packages (id INTEGER PRIMARY KEY, ios TEXT NOT NULL, android TEXT NOT NULL, "
        "show INTEGER NOT NULL DEFAULT 1, sale INTEGER NOT NULL DEFAULT 0)");
}

void ShopPackageRoutes::Register(Router& router) {
    router.Post("/api/shoppack/getList", GetList);
}
