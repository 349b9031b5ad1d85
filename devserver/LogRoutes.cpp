#include "devserver/LogRoutes.h"

#include <cstdint>
#include <limits>
#include <set>

#include "devserver/Database.h"
#include "devserver/Router.h"
#include "devserver/ServerClock.h"

namespace {
using Json = nlohmann::ordered_json;

bool IsInt64(const Json& value) {
    if (!value.is_number_integer()) return false;
    return !value.is_number_unsigned() ||
           value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
}

// One item-log record: {"uuid", "type", "count", "routetype", "itemtype", "route"}.
bool IsItemLog(const Json& record) {
    if (!record.is_object()) return false;
    for (const char* name : {"uuid", "itemtype", "route"})
        if (!record.contains(name) || !record[name].is_string()) return false;
    for (const char* name : {"type", "count", "routetype"})
        if (!record.contains(name) || !IsInt64(record[name])) return false;
    return true;
}

bool UserExists(Database& db, const std::string& uuid, bool& failed) {
    const auto rows = db.Query("SELECT 1 FROM users WHERE uuid = ?", {uuid});
    failed = !rows;
    return rows && !rows->empty();
}

// Every record's player must exist and be the one whose session the call carries.
void ItemLog(ApiCall& call, const char* direction) {
    const std::optional<Json> data = call.JsonField("data");
    if (call.Ok() && !data->is_array()) call.Fault("data is not a JSON array");
    if (!call.Ok()) return;
    const Json& records = *data;
    std::set<std::string> users;
    for (const Json& record : records) {
        if (!IsItemLog(record)) return call.Fault("an item-log record lacks a field or has one of the wrong type");
        users.insert(record["uuid"].get<std::string>());
    }
    Database& db = call.context.db;
    for (const std::string& uuid : users) {
        bool failed = false;
        if (call.Ok() && !UserExists(db, uuid, failed)) failed ? call.DatabaseError() : call.Fault("no such user");
        call.ActsFor(uuid);
    }
    if (!call.Ok()) return;

    const int64_t now = call.context.clock.Now().Ticks();
    const bool done = db.Transaction([&] {
        for (const Json& record : records)
            if (!db.Exec("INSERT INTO item_logs (direction, uuid, type, count, routetype, itemtype, route, "
                         "logged_ticks) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                         {direction, record["uuid"].get<std::string>(), record["type"].get<int64_t>(),
                          record["count"].get<int64_t>(), record["routetype"].get<int64_t>(),
                          record["itemtype"].get<std::string>(), record["route"].get<std::string>(), now}))
                return false;
        return true;
    });
    if (!done) return call.DatabaseError();
    call.Reply({{"result", "ok"}, {"count", records.size()}});
}

void LoginLog(ApiCall& call) {
    const std::string uuid = call.Player("userUUID");
    const int64_t loginDay = call.Integer("loginDay");
    if (!call.Ok()) return;
    if (!call.context.db.Exec("INSERT INTO login_logs (uuid, login_day, logged_ticks) VALUES (?, ?, ?)",
                              {uuid, loginDay, call.context.clock.Now().Ticks()}))
        return call.DatabaseError();
    call.Reply({{"result", "ok"}});
}

// Reports may come before the login, without a player; one that names a player must come from him.
std::string Reporter(ApiCall& call) {
    std::string uuid = call.UserOrNobody("userUUID");
    if (!uuid.empty()) call.ActsFor(uuid);
    return uuid;
}

// "errorjson" is {"stackTrace", "condition", "type"}, all texts.
void ErrorLog(ApiCall& call) {
    const std::string uuid = Reporter(call);
    const std::optional<Json> report = call.JsonField("errorjson");
    if (!call.Ok()) return;
    bool complete = report->is_object();
    for (const char* name : {"stackTrace", "condition", "type"})
        complete = complete && report->contains(name) && (*report)[name].is_string();
    if (!complete) return call.Fault("errorjson needs the texts stackTrace, condition and type");
    const Json& fields = *report;
    if (!call.context.db.Exec("INSERT INTO error_logs (uuid, stack_trace, condition, type, logged_ticks) "
                              "VALUES (?, ?, ?, ?, ?)",
                              {uuid, fields["stackTrace"].get<std::string>(), fields["condition"].get<std::string>(),
                               fields["type"].get<std::string>(), call.context.clock.Now().Ticks()}))
        return call.DatabaseError();
    call.Reply({{"result", "ok"}});
}

void CustomLog(ApiCall& call) {
    const std::string uuid = Reporter(call);
    const std::string name = call.Text("errorname");
    const std::string error = call.Text("error");
    if (!call.Ok()) return;
    if (!call.context.db.Exec("INSERT INTO custom_logs (uuid, error_name, error, logged_ticks) VALUES (?, ?, ?, ?)",
                              {uuid, name, error, call.context.clock.Now().Ticks()}))
        return call.DatabaseError();
    call.Reply({{"result", "ok"}});
}
}  // namespace

void LogRoutes::Register(Router& router) {
    router.Post("/api/user/loginlog", Access::Player({"userUUID"}), LoginLog);
    router.Post("/api/inven/getitem", Access::PlayersInRecord(), [](ApiCall& call) { ItemLog(call, "get"); });
    router.Post("/api/inven/useitem", Access::PlayersInRecord(), [](ApiCall& call) { ItemLog(call, "use"); });
    router.Post("/api/errorlog/saveErrorLog", Access::PlayerOrNobody("userUUID"), ErrorLog);
    router.Post("/api/errorlog/saveCustomLog", Access::PlayerOrNobody("userUUID"), CustomLog);
}
