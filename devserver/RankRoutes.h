#pragma once

class Database;
class Router;

// The leaderboards under "/api/rank/", one collection per board; any other collection name is refused. A score is
// a whole number, stored exactly as its digits say; each player has one entry per collection, his latest upload.
// Higher scores rank first and of equal scores the earlier upload; ranks count from 1, and a list from
// "startRank" to "endRank" holds both ends. Entries answer as {"rank", "score", "nickname", "uuid", "moreinfo"}
// inside "result".
class RankRoutes {
public:
    static bool Prepare(Database& db);
    static void Register(Router& router);
};
