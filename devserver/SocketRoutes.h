#pragma once

class Router;

// The routes of the chat socket's peer and its test hooks.
// "/internal/socket/identity": the peer asks whose link a session token opens. The form's "uuid" with the link's
// token in the session header, as every call acting for a player carries it; the reply is the player's uuid and
// nickname, a token of another player is refused with 401.
// "/internal/socket/chat": the peer stores a record it relayed ("event", "fromUUID", "toUUID", "nick", "rank",
// "profile", "chat") for the chat histories, with the peer's secret in its header (401 without it, nothing
// written). Public chat and boasts are kept as public records (no receiver), private chat with its receiver.
class SocketRoutes {
public:
    static constexpr const char* IdentityPath = "/internal/socket/identity";
    static constexpr const char* ChatPath = "/internal/socket/chat";
    static void Register(Router& router);
    // The --test-mode hooks, passed on to the peer's own; 503 when the server runs no peer:
    //   POST /test/socket/push    "event", "payload" (raw JSON text of the one argument, absent for none),
    //                             "uuid" (that player's links; absent for every link)
    //   POST /test/socket/restart "downMs" (absent: 0): the peer closes and listens again on its port
    //   POST /test/socket/freeze  "uuid" (absent: every link): links silenced without being closed
    //   GET  /test/socket/events  what the peer received: [{"id", "event", "args"}]
    //   POST /test/shoppack       "id" (absent: a new row), "ios", "android", "show", "sale": writes that row of
    //                             the shop package list, then pushes "refreshPackage" to every link
    static void RegisterTestHooks(Router& router);
};
