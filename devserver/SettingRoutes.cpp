#include "devserver/SettingRoutes.h"

#include "devserver/Database.h"
#include "devserver/Router.h"

bool SettingRoutes::Prepare(Database& db) {
    // "work" sends the client to its release address, which is this server; the built-in tables are used; the
    // button of the call this server does not offer (Google linking) stays hidden.
    const char* const defaults[][2] = {
        {"connect_server", R"("work")"}, {"cdn", "false"}, {"coupon", "true"}, {"withdraw", "true"}, {"logout", "true"},
        {"googlechange", "false"},
    };
    for (const auto& [key, value] : defaults)
        if (!db.Exec("INSERT OR IGNORE INTO settings (key, value) VALUES (?, ?)", {key, value})) return false;
    return true;
}

void SettingRoutes::Register(Router& router) {
    router.Post("/api/setting/getSetting", Access::Open("the settings are the same for every player"),
                [](ApiCall& call) {
                    call.NonEmpty("version");
                    call.Text("os");
                    if (!call.Ok()) return;
                    const auto rows = call.context.db.Query("SELECT key, value FROM settings ORDER BY rowid");
                    if (!rows) return call.DatabaseError();
                    nlohmann::ordered_json settings = nlohmann::ordered_json::object();
                    for (const Database::Row& row : *rows) {
                        // A value an operator wrote as plain text rather than JSON is passed on as that text.
                        auto value = nlohmann::ordered_json::parse(Database::Text(row[1]), nullptr, false);
                        if (value.is_discarded()) value = Database::Text(row[1]);
                        settings[Database::Text(row[0])] = std::move(value);
                    }
                    call.Reply(settings);
                });
}
