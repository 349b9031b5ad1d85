/*
 * Builds the access rules that routes are registered with and keeps the table of routes with their
 * call counts. Each factory starts from a default Access and sets only what its kind needs, so the
 * other fields keep their defaults and ToJson can list every field for every route. The table is
 * filled through Add, and its two reports read the counters as they stand.
 */
#include "devserver/RouteTable.h"

Access Access::Player(std::vector<std::string> actors) {
    Access access;
    access.kind = Kind::Player;
    access.actors = std::move(actors);
    return access;
}

Access Access::PlayerOrOperator(std::string actor) {
    Access access = Player({std::move(actor)});
    access.operatorToo = true;
    return access;
}

Access Access::PlayerOrNobody(std::string actor) {
    Access access = Player({std::move(actor)});
    access.nobodyToo = true;
    return access;
}

// The empty actor list is what marks this case; the kind stays Player.
Access Access::PlayersInRecord() {
    return Player({});
}

Access Access::Operator() {
    Access access;
    access.kind = Kind::Operator;
    return access;
}

Access Access::Peer() {
    Access access;
    access.kind = Kind::Peer;
    return access;
}

Access Access::Open(std::string reason) {
    Access access;
    access.kind = Kind::Open;
    access.reason = std::move(reason);
    return access;
}

Access Access::TestHook() {
    Access access;
    access.kind = Kind::TestHook;
    return access;
}

// The words go into both ToJson and NeverCalled, so changing one changes both reports.
const char* Access::KindName(Kind kind) {
    switch (kind) {
        case Kind::Player:
            return "player";
        case Kind::Operator:
            return "operator";
        case Kind::Peer:
            return "peer";
        case Kind::Open:
            return "open";
        case Kind::TestHook:
            return "test";
    }
    return "?";
}

// A Route holds an atomic and can be neither copied nor moved, so it is built in place. Adding at
// the end of a deque leaves references to earlier rows valid, which a vector would not.
RouteTable::Route& RouteTable::Add(std::string method, std::string path, Access access) {
    return routes.emplace_back(std::move(method), std::move(path), std::move(access));
}

// Each counter is loaded on its own, so while calls come in the numbers of different rows may
// belong to slightly different moments.
nlohmann::ordered_json RouteTable::ToJson() const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Route& route : routes)
        list.push_back({{"method", route.method},
                        {"path", route.path},
                        {"kind", Access::KindName(route.access.kind)},
                        {"actors", route.access.actors},
                        {"operatorToo", route.access.operatorToo},
                        {"nobodyToo", route.access.nobodyToo},
                        {"reason", route.access.reason},
                        {"calls", route.calls.load()}});
    return list;
}

// A line reads like "POST /api/rank/add (player)".
std::vector<std::string> RouteTable::NeverCalled() const {
    std::vector<std::string> lines;
    for (const Route& route : routes)
        if (route.access.kind != Access::Kind::TestHook && route.calls.load() == 0)
            lines.push_back(route.method + " " + route.path + " (" + Access::KindName(route.access.kind) + ")");
    return lines;
}
