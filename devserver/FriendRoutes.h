#pragma once

class Database;
class Router;

// Friends, friend requests and friendship points under "/api/friend/". A request goes from one player to
// another and becomes a friendship of both when the receiver accepts it; refusing, withdrawing and removing touch
// only what exists, and anything else is refused with nothing written. A point is one per sender, receiver and
// server day, sent only between friends and collected once. The lists answer profile lists (see ProfileRoutes);
// players who never published a profile are left out. A player is online while the chat socket's peer holds a
// link of his.
class FriendRoutes {
public:
    static bool Prepare(Database& db);
    static void Register(Router& router);
};
