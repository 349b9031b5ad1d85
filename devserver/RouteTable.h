#pragma once
#include <atomic>
#include <cstdint>
#include <deque>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// Who may call a route. The router admits a call before the route runs, so a refused call writes nothing.
struct Access {
    enum class Kind { Player, Operator, Peer, Open, TestHook };
    Kind kind = Kind::Open;
    // Player: the form fields naming who acts; each must name an existing player and the call must carry the
    // session of one of them. None: the players are named inside the call's record, the route checks each, and
    // the call must carry some player's session.
    std::vector<std::string> actors;
    // Player: the operator key stands in for the player's session.
    bool operatorToo = false;
    // Player: empty actor fields name no one, and such a call needs no session.
    bool nobodyToo = false;
    // Open: why the route needs no session.
    std::string reason;

    static Access Player(std::vector<std::string> actors);
    static Access PlayerOrOperator(std::string actor);
    static Access PlayerOrNobody(std::string actor);
    static Access PlayersInRecord();
    static Access Operator();
    static Access Peer();
    static Access Open(std::string reason);
    static Access TestHook();

    static const char* KindName(Kind kind);
};

// Every route the server answers, who may call it and how many calls it received since the start (refused ones
// too). Routes are added before the server listens; the counts are bumped from any thread.
class RouteTable {
public:
    struct Route {
        Route(std::string method, std::string path, Access access)
            : method(std::move(method)), path(std::move(path)), access(std::move(access)) {}
        const std::string method;
        const std::string path;
        const Access access;
        std::atomic<uint64_t> calls{0};
    };

    // The route's row, whose address stays put; the count goes up through it.
    Route& Add(std::string method, std::string path, Access access);
    const std::deque<Route>& All() const { return routes; }
    // [{"method", "path", "kind", "actors", "operatorToo", "nobodyToo", "reason", "calls"}] in registration order.
    nlohmann::ordered_json ToJson() const;
    // "METHOD path (kind)" of each route no call came to, test hooks left out.
    std::vector<std::string> NeverCalled() const;

private:
    std::deque<Route> routes;
};
