/*
 * Answers what a client asks before its sign-in: a fixed "True", the server's state with the key,
 * the required version with its message, and the time. Prepare seeds the server_values rows and
 * has to succeed first, since the state and version routes that Register adds read those rows
 * through ServerValue on each call. Nothing is cached here, so a changed row shows in the next
 * reply.
 */
#include "devserver/ServerRoutes.h"

#include "devserver/Database.h"
#include "devserver/Router.h"
#include "devserver/Secrets.h"
#include "devserver/ServerClock.h"
#include "engine/text/DateTimeFormatter.h"

namespace {
std::optional<std::string> ServerValue(Database& db, const std::string& key) {
    const auto rows = db.Query("SELECT value FROM server_values WHERE key = ?", {key});
    // A failed query and a missing row both give nullopt, and the routes answer a database error
    // for either.
    if (!rows || rows->empty()) return std::nullopt;
    return Database::Text(rows->front()[0]);
}
}  // namespace

// Needs the server_values table to exist with a unique key column, which INSERT OR IGNORE relies
// on to leave a stored row alone. Each run draws a new key, but it is dropped when one is already
// stored.
bool ServerRoutes::Prepare(Database& db) {
    // The token files of the players are encrypted with it, so it is made once per database and kept.
    if (!db.Exec("INSERT OR IGNORE INTO server_values (key, value) VALUES ('key', ?)", {Secrets::NewKey(KeyLength)}))
        return false;
    const char* const defaults[][2] = {
        {"state", "open"},
        {"android", "1.0.0"},
        {"androidstate", "A new version of the game is out. Please update to keep playing."},
    };
    // A run that failed halfway can be repeated: rows already there are skipped and the missing
    // ones added.
    for (const auto& [key, value] : defaults)
        if (!db.Exec("INSERT OR IGNORE INTO server_values (key, value) VALUES (?, ?)", {key, value})) return false;
    return true;
}

void ServerRoutes::Register(Router& router) {
    // The client compares the text "True", as its platform writes a true boolean.
    router.Post(
        "/certi", Access::Open("answered before the sign-in"),
        [](ApiCall& call) {
            call.Reply({{"result", "True"}});
        },
        IdField::Id);

    router.Post(
        "/api/server/serverstate", Access::Open("the server's state, asked before the sign-in"),
        [](ApiCall& call) {
            const auto state = ServerValue(call.context.db, "state");
            const auto key = ServerValue(call.context.db, "key");
            if (!state || !key) return call.DatabaseError();
            call.Reply({{"state", *state}, {"key", *key}});
        },
        IdField::Id);

    router.Post(
        "/api/server/version", Access::Open("the game's version, asked before the sign-in"),
        [](ApiCall& call) {
            const auto version = ServerValue(call.context.db, "android");
            const auto message = ServerValue(call.context.db, "androidstate");
            // Both values go out whatever version the client runs; nothing is compared here.
            if (!version || !message) return call.DatabaseError();
            call.Reply({{"android", *version}, {"androidstate", *message}});
        },
        IdField::Id);

    // The pattern pads the day but not the month or hour, so 14:05:09 reads 2:05:09 PM.
    router.Get("/api/server/servertime", Access::Open("the server's clock, asked before the sign-in"),
               [](ApiCall& call) {
                   // The game reads the time in the month-first form with the 12-hour clock.
                   call.Reply({{"time", DateTimeFormatter::Format(call.context.clock.Now(), "M/dd/yyyy h:mm:ss tt")}});
               });
}
