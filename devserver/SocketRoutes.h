#pragma once

class Router;

// "/internal/socket/identity": the socket peer asks whose link a session token opens. The form's "uuid" with the
// link's token in the session header, as every call acting for a player carries it; the reply is the player's
// uuid and nickname, a token of another player is refused with 401.
class SocketRoutes {
public:
    static constexpr const char* IdentityPath = "/internal/socket/identity";
    static void Register(Router& router);
};
