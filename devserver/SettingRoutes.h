#pragma once

class Database;
class Router;

// "/api/setting/getSetting": the remote settings, one row per key holding the value's JSON text. Missing keys
// get their defaults on start; rows an operator changed are kept.
class SettingRoutes {
public:
    static bool Prepare(Database& db);
    static void Register(Router& router);
};
