#pragma once

class Router;

// The records kept for the operators: item gains and spends, logins, error and custom reports. The client never
// reads these replies, so each answers {"result":"ok"} once the record is stored.
class LogRoutes {
public:
    static void Register(Router& router);
};
