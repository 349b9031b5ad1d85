#include <httplib.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "devserver/Database.h"
#include "devserver/Router.h"
#include "devserver/Routes.h"
#include "devserver/ServerClock.h"
#include "devserver/Sessions.h"

namespace {
constexpr const char* ValidId = "com.example.fuzz";
// The player every input may act for; the seeds name this uuid.
constexpr const char* Player = "fuzz-player";
constexpr const char* PeerSecret = "fuzz-peer-secret";

struct Route {
    Router::Handler handler;
    Access access;
    IdField id;
};
std::map<std::string, Route>& Recorded() {
    static std::map<std::string, Route> routes;
    return routes;
}

// The one player's session, so its calls reach the readers behind the session check.
std::string& PlayerSession() {
    static std::string token;
    return token;
}

// The rows every route starts from: the seeded defaults and the one player with a session.
bool Prepare(Database& db) {
    if (!(Routes::Prepare(db) &&
          db.Exec("INSERT INTO users (uuid, login_type, login_id, salt, password_hash, created_ticks) "
                  "VALUES (?, 'none', 'fuzzer', '', '', 0)",
                  {std::string(Player)}) &&
          // White-listed, so its mail reaches the mail reader.
          db.Exec("INSERT INTO whitelist (uuid) VALUES (?)", {std::string(Player)})))
        return false;
    const std::optional<std::string> token = Sessions::Open(db, Player, 0);
    if (!token) return false;
    PlayerSession() = *token;
    return true;
}

std::unique_ptr<Database> OpenStore() {
    std::string error;
    std::unique_ptr<Database> db = Database::Open(":memory:", error);
    if (!db || !Prepare(*db)) {
        std::cerr << "the fuzz store could not be made: " << error << "\n";
        std::abort();
    }
    return db;
}

// Back to the rows OpenStore leaves, so a finding replays from its input alone; a new store per input costs
// three times as much.
void EmptyStore(Database& db) {
    const auto tables = db.Query("SELECT name FROM sqlite_master WHERE type = 'table'");
    if (!tables) std::abort();
    for (const Database::Row& table : *tables)
        if (!db.Exec("DELETE FROM \"" + Database::Text(table[0]) + "\"")) std::abort();
    if (!Prepare(db)) std::abort();
}
}  // namespace

// The router's registrations are kept here instead of going to an HTTP server, and an input is run the way the
// server runs a posted form.
void Router::Post(const std::string& path, Access access, Handler handler, IdField id) {
    Recorded()[path] = {std::move(handler), std::move(access), id};
}

void Router::Get(const std::string& path, Access access, Handler handler) {
    Recorded()[path] = {std::move(handler), std::move(access), IdField::None};
}

void Router::GetFile(const std::string&, Access, FileHandler, std::string) {}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static std::unique_ptr<Database> db = OpenStore();
    static ServerClock clock;
    static ServerContext context{*db, clock, ValidId, "fuzz-key", "", PeerSecret, nullptr, "", {}, ""};
    static httplib::Server server;
    static RouteTable table;
    Router router(server, context, nullptr, table);
    Routes::Register(router, "/nonexistent/tables.xlsx");
    return 0;
}

// The input is a route's path, a line break and the form body posted to it. Every request ends with a reply
// the client can read: a refusal says why with an error status, and an answer is JSON.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\n');
    if (split == std::string_view::npos) return 0;
    const auto route = Recorded().find(std::string(input.substr(0, split)));
    if (route == Recorded().end()) return 0;
    const std::optional<Form> form = Form::Parse(input.substr(split + 1));
    if (!form) return 0;

    static const std::unique_ptr<Database> db = OpenStore();
    EmptyStore(*db);
    ServerClock clock;
    // Every input carries the socket peer's secret too, so the peer's chat record reaches its route.
    ServerContext context{*db, clock, ValidId, "fuzz-key", "", PeerSecret, nullptr, "", {}, ""};
    ApiCall call(*form, context, {PlayerSession(), "", PeerSecret, "", ""});
    if (route->second.id == IdField::ValidId) call.CheckValidId("validId");
    if (route->second.id == IdField::Id) call.CheckValidId("id");
    call.Admit(route->second.access);
    if (call.Ok()) route->second.handler(call);
    if (!call.Ok()) {
        if (call.FaultText().empty() || call.FaultStatus() < 400 || call.FaultStatus() > 599) __builtin_trap();
        return 0;
    }
    if (!call.Replied()) __builtin_trap();
    if (!nlohmann::json::accept(call.Body())) __builtin_trap();
    return 0;
}
