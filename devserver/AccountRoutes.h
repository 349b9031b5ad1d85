#pragma once

class Router;

// Sign-in, nicknames, level, bans, the white list and account removal under "/api/user/" and
// "/api/whitelist/validwhite".
class AccountRoutes {
public:
    static void Register(Router& router);
};
