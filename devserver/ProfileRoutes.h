#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

class ApiCall;
class Database;
class Router;

// The public profiles players publish for each other. "/api/friend/addPublicData" stores the snapshot text of
// "data" for the player, who must be its "ownerUUID"; "/api/friend/getPublicData" answers the stored snapshots of
// the ids in "uuidList" (a JSON array), in that order, as [{"data": snapshot text, "lastLoginDate": UTC text}],
// where the last login is the time of the latest upload, which every start of the game makes.
class ProfileRoutes {
public:
    static bool Prepare(Database& db);
    static void Register(Router& router);
    // The profile list of the ids, in their order, ids without a profile left out; nullopt after a database
    // error, which the call then reports.
    static std::optional<nlohmann::ordered_json> ProfileList(ApiCall& call, const std::vector<std::string>& ids);
};
