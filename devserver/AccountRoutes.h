#pragma once

class Database;
class Router;

// Sign-in, nicknames, level, bans, the white list and account removal under "/api/user/" and
// "/api/whitelist/validwhite". A platform login or account link is accepted only with the one-time ticket that
// "/api/user/gpgscheck" handed out for that platform id (FederationTickets); the sign-in tokens this server knows
// are the ones "/test/signin" registered.
class AccountRoutes {
public:
    // The tables of sign-in tokens and of platform tickets.
    static bool Prepare(Database& db);
    static void Register(Router& router);
    // POST /test/signin (token, id, platform: "google" unless given): the platform id a sign-in token stands for.
    static void RegisterTestHooks(Router& router);
};
