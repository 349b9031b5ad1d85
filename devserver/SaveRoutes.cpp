#include "devserver/SaveRoutes.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "devserver/Database.h"
#include "devserver/Router.h"
#include "devserver/ServerClock.h"
#include "engine/json/JsonReader.h"

namespace {
// The game's two save records; a name outside them is a fault of the client.
constexpr std::array<std::string_view, 2> Collections = {"data_user_public", "data_user_private"};

std::string Collection(ApiCall& call) {
    const std::string name = call.NonEmpty("collectName");
    if (call.Ok() && std::find(Collections.begin(), Collections.end(), name) == Collections.end())
        call.Fault("unknown collectName " + name);
    return name;
}

// Stored as text and handed back byte for byte; checked here only to refuse what the game could not read back,
// without the tree a large record would cost.
void Save(ApiCall& call) {
    const std::string collection = Collection(call);
    const std::string uuid = call.Player("userUUID");
    // Read in place: a copy would double what the record costs.
    const std::string* data = call.form.Find("data");
    if (!data) call.Fault("missing field data");
    if (!call.Ok()) return;
    std::string error;
    const auto kind = JsonReader::Check(*data, &error);
    if (!kind) return call.Fault("field data is not readable JSON: " + error);
    if (*kind != nlohmann::ordered_json::value_t::object) return call.Fault("data is not a JSON object");
    if (!call.context.db.Exec("INSERT INTO saves (uuid, collection, data, saved_ticks) VALUES (?, ?, ?, ?) "
                              "ON CONFLICT (uuid, collection) DO UPDATE SET data = excluded.data, "
                              "saved_ticks = excluded.saved_ticks",
                              {uuid, collection, *data, call.context.clock.Now().Ticks()}))
        return call.DatabaseError();
    call.Reply({{"result", "ok"}});
}

// "result"."data" is the stored record as a JSON object, or {} when there is none yet.
void Load(ApiCall& call) {
    const std::string collection = Collection(call);
    const std::string uuid = call.Player("userUUID");
    if (!call.Ok()) return;
    const auto rows =
        call.context.db.Query("SELECT data FROM saves WHERE uuid = ? AND collection = ?", {uuid, collection});
    if (!rows) return call.DatabaseError();
    // The record goes back as it came, digit for digit: the client repairs some numbers by their text.
    const std::string data = rows->empty() ? "{}" : Database::Text(rows->front()[0]);
    call.ReplyText(R"({"result":{"data":)" + data + "}}");
}
}  // namespace

void SaveRoutes::Register(Router& router) {
    router.Post("/api/user/saveuserdata", Access::Player({"userUUID"}), Save);
    router.Post("/api/user/loaduserdata", Access::Player({"userUUID"}), Load);
}
