/*
 * Keeps one public profile per player in a table and answers the stored profiles for a list of
 * ids. An upload passes the form checks and an ownership check before it is written, while a read
 * turns its JSON list into plain ids and hands them to ProfileList, which does the queries. Both
 * handlers work on the table that Prepare creates, so Prepare has to succeed before the routes are
 * called.
 */
#include "devserver/ProfileRoutes.h"

#include "devserver/Database.h"
#include "devserver/Router.h"
#include "devserver/ServerClock.h"
#include "engine/text/DateTimeFormatter.h"

namespace {
using Json = nlohmann::ordered_json;

constexpr const char* UtcText = "yyyy-MM-dd'T'HH:mm:ss.fff'Z'";

void AddPublicData(ApiCall& call) {
    const std::string uuid = call.Player("userUUID");
    const std::string nickname = call.Text("userNickname");
    // The field is read twice: this text is what gets stored, unchanged, and the parsed form below
    // serves only for the checks.
    const std::string data = call.Text("data");
    const std::optional<Json> profile = call.JsonField("data");
    if (!call.Ok()) return;
    if (!profile->is_object()) return call.Fault("data is not a JSON object");
    // A player publishes only his own profile.
    const auto owner = profile->find("ownerUUID");
    // The type test has to come before get_ref, which throws when the value is not a string.
    if (owner == profile->end() || !owner->is_string() || owner->get_ref<const std::string&>() != uuid)
        return call.Fault("ownerUUID is not the sender", 401);
    // A later upload hits the conflict on uuid and overwrites nickname, data and time, so no older
    // snapshot is kept.
    if (!call.context.db.Exec("INSERT INTO public_profiles (uuid, nickname, data, updated_ticks) VALUES (?, ?, ?, ?) "
                              "ON CONFLICT (uuid) DO UPDATE SET nickname = excluded.nickname, data = excluded.data, "
                              "updated_ticks = excluded.updated_ticks",
                              {uuid, nickname, data, call.context.clock.Now().Ticks()}))
        return call.DatabaseError();
    call.Reply({{"result", "ok"}});
}

void GetPublicData(ApiCall& call) {
    const std::optional<Json> ids = call.JsonField("uuidList");
    if (!call.Ok()) return;
    if (!ids->is_array()) return call.Fault("uuidList is not a JSON array");
    std::vector<std::string> asked;
    for (const Json& id : *ids) {
        // One element that is not a string refuses the whole list, before any query has run.
        if (!id.is_string()) return call.Fault("uuidList holds something other than ids");
        asked.push_back(id.get<std::string>());
    }
    // On nullopt the fault is already set by ProfileList, so nothing more is reported here.
    if (const auto profiles = ProfileRoutes::ProfileList(call, asked)) call.Reply(*profiles);
}
}  // namespace

std::optional<Json> ProfileRoutes::ProfileList(ApiCall& call, const std::vector<std::string>& ids) {
    Json profiles = Json::array();
    for (const std::string& id : ids) {
        // One query per id keeps the order asked for. An id listed twice is answered twice, and an
        // empty list gives an empty array.
        const auto rows = call.context.db.Query("SELECT data, updated_ticks FROM public_profiles WHERE uuid = ?", {id});
        if (!rows) {
            call.DatabaseError();
            return std::nullopt;
        }
        if (rows->empty()) continue;
        const Database::Row& row = rows->front();
        profiles.push_back(
            {{"data", Database::Text(row[0])},
             {"lastLoginDate", DateTimeFormatter::Format(DateTime(Database::Integer(row[1])), UtcText)}});
    }
    return profiles;
}

bool ProfileRoutes::Prepare(Database& db) {
    return db.Exec(
        "CREATE TABLE IF NOT EXISTS public_profiles (uuid TEXT PRIMARY KEY, nickname TEXT NOT NULL, "
        "data TEXT NOT NULL, updated_ticks INTEGER NOT NULL)");
}

void ProfileRoutes::Register(Router& router) {
    router.Post("/api/friend/addPublicData", Access::Player({"userUUID"}), AddPublicData);
    router.Post("/api/friend/getPublicData", Access::Open("reads public profiles only"), GetPublicData);
}
