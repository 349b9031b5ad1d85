#pragma once

class Database;
class Router;

// "/api/setting/getEventSetting": the event schedule, one row per event name with its window as UTC date texts
// and its switch ("on" or anything else). Every event the client knows is seeded switched off; rows an operator
// changed are kept.
class EventSettingRoutes {
public:
    static bool Prepare(Database& db);
    static void Register(Router& router);
};
