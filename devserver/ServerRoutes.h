#pragma once

class Router;
class Database;

// "/certi", "/api/server/serverstate", "/api/server/version" and "/api/server/servertime".
// The state and the required version are rows of server_values, made with their defaults on first start.
class ServerRoutes {
public:
    static bool Prepare(Database& db);
    static void Register(Router& router);
};
