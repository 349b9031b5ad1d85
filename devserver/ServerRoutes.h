#pragma once
#include <cstddef>

class Router;
class Database;

// "/certi", "/api/server/serverstate", "/api/server/version" and "/api/server/servertime".
// The state, the required version and the key of the players' token files are rows of server_values, made with
// their defaults on first start and kept.
class ServerRoutes {
public:
    static constexpr size_t KeyLength = 16;
    static bool Prepare(Database& db);
    static void Register(Router& router);
};
