/*
 * Serves friend lists, friend requests, daily friend points, profile searches and the online
 * check. The handlers read their fields first and go on only while the call is Ok; those that end
 * in a list of ids pass it to ReplyProfilesOf to send profiles. A friendship is two rows, one for
 * each direction, written and deleted together, while a request is a single row from sender to
 * receiver. Points are one row per sender, receiver and day, with a mark for collected. Changes
 * that take several statements run in a database transaction, and the reply follows after it.
 */
#include "devserver/FriendRoutes.h"

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "devserver/Database.h"
#include "devserver/ProfileRoutes.h"
#include "devserver/Router.h"
#include "devserver/ServerClock.h"
#include "devserver/SocketPeer.h"
#include "engine/time/DateTime.h"

namespace {
using Json = nlohmann::ordered_json;

// A larger count is refused, not cut down to this.
constexpr int64_t MaxRandomProfiles = 50;
// Further matches are left out without a sign in the reply.
constexpr int64_t MaxFoundProfiles = 20;

// Numbers the days of the server clock by whole division: 36 hours after tick zero is day 1.
// Sending and listing points both use it, so they agree on when a day ends.
int64_t Today(ApiCall& call) {
    return call.context.clock.Now().Ticks() / TimeSpan::TicksPerDay;
}

// Callers must test for nullopt, a failed query, before they read the answer. Looking at one
// direction is enough because both rows of a friendship come and go together.
std::optional<bool> AreFriends(ApiCall& call, const std::string& a, const std::string& b) {
    const auto rows = call.context.db.Query("SELECT 1 FROM friends WHERE uuid = ? AND friend_uuid = ?", {a, b});
    if (!rows) return std::nullopt;
    return !rows->empty();
}

// The first column of every row, as ids.
std::optional<std::vector<std::string>> Ids(ApiCall& call, const std::string& sql, const std::string& uuid) {
    // The sql needs exactly one placeholder and the id as its first column.
    const auto rows = call.context.db.Query(sql, {uuid});
    if (!rows) return std::nullopt;
    std::vector<std::string> ids;
    for (const Database::Row& row : *rows) ids.push_back(Database::Text(row[0]));
    return ids;
}

// Tells a failed query (nullopt) from an empty list, which still goes on to ProfileList. When that
// returns nothing, no reply is sent from here.
void ReplyProfilesOf(ApiCall& call, const std::optional<std::vector<std::string>>& ids) {
    if (!ids) return call.DatabaseError();
    if (const auto profiles = ProfileRoutes::ProfileList(call, *ids)) call.Reply(*profiles);
}

// The ids of a JSON array text field.
std::optional<std::vector<std::string>> IdList(ApiCall& call, std::string_view name) {
    const std::optional<Json> list = call.JsonField(name);
    // This test has to come before list is dereferenced below, as a refused field may leave it
    // empty.
    if (!call.Ok()) return std::nullopt;
    std::vector<std::string> ids;
    if (!list->is_array()) {
        call.Fault(std::string(name) + " is not a JSON array");
        return std::nullopt;
    }
    // One element that is not a string refuses the whole field. An empty array passes and gives an
    // empty list.
    for (const Json& id : *list) {
        if (!id.is_string()) {
            call.Fault(std::string(name) + " holds something other than ids");
            return std::nullopt;
        }
        ids.push_back(id.get<std::string>());
    }
    return ids;
}

// The friends are queried oldest friendship first.
void GetList(ApiCall& call) {
    const std::string uuid = call.Player("userUUID");
    if (!call.Ok()) return;
    ReplyProfilesOf(call, Ids(call, "SELECT friend_uuid FROM friends WHERE uuid = ? ORDER BY since_ticks", uuid));
}

// The mirror of GetReceiveList: the same request row appears here for its sender and there for its
// receiver, until it is accepted or removed.
void GetSendList(ApiCall& call) {
    const std::string uuid = call.Player("userUUID");
    if (!call.Ok()) return;
    ReplyProfilesOf(call,
                    Ids(call, "SELECT to_uuid FROM friend_requests WHERE from_uuid = ? ORDER BY sent_ticks", uuid));
}

void GetReceiveList(ApiCall& call) {
    const std::string uuid = call.Player("userUUID");
    if (!call.Ok()) return;
    ReplyProfilesOf(call,
                    Ids(call, "SELECT from_uuid FROM friend_requests WHERE to_uuid = ? ORDER BY sent_ticks", uuid));
}

// A request in the opposite direction does not stop this one, so two players can have asked each
// other; AcceptRequest clears both rows. Sending again answers success and leaves the first
// sent_ticks.
void SendRequest(ApiCall& call) {
    const std::string from = call.Player("userUUID");
    const std::string to = call.User("toUUID");
    if (!call.Ok()) return;
    if (from == to) return call.Fault("a player cannot befriend himself");
    const auto friends = AreFriends(call, from, to);
    if (!friends) return call.DatabaseError();
    if (*friends) return call.Fault("already friends");
    // A second request to the same player keeps the first.
    if (!call.context.db.Exec("INSERT OR IGNORE INTO friend_requests (from_uuid, to_uuid, sent_ticks) VALUES (?, ?, ?)",
                              {from, to, call.context.clock.Now().Ticks()}))
        return call.DatabaseError();
    call.Reply({{"result", "success"}});
}

// Refused by the receiver or withdrawn by the sender.
void RemoveRequest(ApiCall& call) {
    // Either side may be the one calling, so both ids are read as plain users and ActsForOneOf
    // ties the call to one of them.
    const std::string from = call.User("fromUUID");
    const std::string to = call.User("toUUID");
    call.ActsForOneOf(from, to);
    if (!call.Ok()) return;
    if (!call.context.db.Exec("DELETE FROM friend_requests WHERE from_uuid = ? AND to_uuid = ?", {from, to}))
        return call.DatabaseError();
    if (call.context.db.Changes() == 0) return call.Fault("no such request");
    call.Reply({{"result", "success"}});
}

// The receiver (toUUID) accepts the request of fromUUID.
void AcceptRequest(ApiCall& call) {
    const std::string from = call.User("fromUUID");
    const std::string to = call.Player("toUUID");
    if (!call.Ok()) return;
    Database& db = call.context.db;
    // Starts as true so that a transaction that fails before the lookup is reported as a database
    // error and not as a missing request.
    bool found = true;
    const int64_t now = call.context.clock.Now().Ticks();
    // Deleting the request and adding the friendship succeed or fail as one, so a request cannot
    // vanish without making friends. A request from A to B ends as the rows (A, B) and (B, A) with
    // the same since_ticks.
    const bool written = db.Transaction([&] {
        if (!db.Exec("DELETE FROM friend_requests WHERE from_uuid = ? AND to_uuid = ?", {from, to})) return false;
        // Changes speaks of the latest statement only, so it is read before the next delete runs.
        found = db.Changes() > 0;
        if (!found) return false;
        // A request the other way is answered by the same friendship.
        return db.Exec("DELETE FROM friend_requests WHERE from_uuid = ? AND to_uuid = ?", {to, from}) &&
               db.Exec("INSERT OR IGNORE INTO friends (uuid, friend_uuid, since_ticks) VALUES (?, ?, ?), (?, ?, ?)",
                       {from, to, now, to, from, now});
    });
    // The missing request is tested first, because it also leaves written false.
    if (!found) return call.Fault("no such request");
    if (!written) return call.DatabaseError();
    call.Reply({{"result", "success"}});
}

// The player (toUUID) removes the friend fromUUID; both sides lose the friendship.
void RemoveFriend(ApiCall& call) {
    const std::string other = call.User("fromUUID");
    const std::string own = call.Player("toUUID");
    if (!call.Ok()) return;
    Database& db = call.context.db;
    bool found = true;
    const bool written = db.Transaction([&] {
        // One statement deletes both directions, so neither player is left with half a friendship.
        if (!db.Exec("DELETE FROM friends WHERE (uuid = ? AND friend_uuid = ?) OR (uuid = ? AND friend_uuid = ?)",
                     {own, other, other, own}))
            return false;
        found = db.Changes() > 0;
        // With nothing deleted the work returns false, and found then picks the "not friends"
        // answer over the database error.
        return found;
    });
    if (!found) return call.Fault("not friends");
    if (!written) return call.DatabaseError();
    call.Reply({{"result", "success"}});
}

// Sends today's point from the sender to each friend; a point already sent today stays as it is.
void SendPointsTo(ApiCall& call, const std::string& from, const std::vector<std::string>& to) {
    // Every receiver is checked before anything is written, so one id that is not a friend refuses
    // the whole call and no points are sent.
    for (const std::string& friendId : to) {
        const auto friends = AreFriends(call, from, friendId);
        if (!friends) return call.DatabaseError();
        if (!*friends) return call.Fault("not friends with " + friendId);
    }
    Database& db = call.context.db;
    // Read once, so the points of one call fall on the same day even if midnight passes during the
    // loop.
    const int64_t day = Today(call);
    const bool written = db.Transaction([&] {
        // OR IGNORE also keeps the received mark: a point sent and collected on day 100 is not
        // made collectable by sending again, while day 101 starts a new row. An id listed twice
        // counts once.
        for (const std::string& friendId : to)
            if (!db.Exec("INSERT OR IGNORE INTO friend_points (from_uuid, to_uuid, day, received) VALUES (?, ?, ?, 0)",
                         {from, friendId, day}))
                return false;
        return true;
    });
    if (!written) return call.DatabaseError();
    call.Reply({{"result", "success"}});
}

void SendPoint(ApiCall& call) {
    const std::string from = call.Player("fromUUID");
    const std::string to = call.User("toUUID");
    if (!call.Ok()) return;
    // A single point is a list of one, so both calls share the friendship check and the once-a-day
    // rule.
    SendPointsTo(call, from, {to});
}

void SendPoints(ApiCall& call) {
    const std::string from = call.Player("fromUUID");
    const auto to = IdList(call, "toUUIDs");
    if (!call.Ok()) return;
    // Reading *to relies on IdList returning nullopt only along with a refused call.
    SendPointsTo(call, from, *to);
}

// Lists today's points only, collected or not, whereas GetPoints and GetPoint also reach those of
// earlier days. "isReceive" is sent as text and is "true" once the point was collected.
void GetPointList(ApiCall& call) {
    const std::string to = call.Player("toUUID");
    if (!call.Ok()) return;
    const auto rows = call.context.db.Query(
        "SELECT from_uuid, received FROM friend_points WHERE to_uuid = ? AND day = ? ORDER BY from_uuid",
        {to, Today(call)});
    if (!rows) return call.DatabaseError();
    Json list = Json::array();
    for (const Database::Row& row : *rows)
        list.push_back(
            {{"fromUUID", Database::Text(row[0])}, {"isReceive", Database::Integer(row[1]) ? "true" : "false"}});
    call.Reply({{"list", list}});
}

// Collects every waiting point; "list" names their senders.
void GetPoints(ApiCall& call) {
    const std::string to = call.Player("toUUID");
    if (!call.Ok()) return;
    Database& db = call.context.db;
    Json list = Json::array();
    // Reading the senders and marking their points share one transaction, so a point that arrives
    // meanwhile is neither marked without being listed nor listed without being marked. A sender
    // with points waiting from two days is named twice.
    const bool written = db.Transaction([&] {
        const auto rows =
            db.Query("SELECT from_uuid FROM friend_points WHERE to_uuid = ? AND received = 0 ORDER BY from_uuid", {to});
        if (!rows) return false;
        for (const Database::Row& row : *rows) list.push_back(Database::Text(row[0]));
        return db.Exec("UPDATE friend_points SET received = 1 WHERE to_uuid = ? AND received = 0", {to});
    });
    if (!written) return call.DatabaseError();
    call.Reply({{"list", list}});
}

// One sender's waiting point: "not exist" when none was sent, "isReceive" "true" when it was collected already.
void GetPoint(ApiCall& call) {
    const std::string from = call.User("fromUUID");
    const std::string to = call.Player("toUUID");
    if (!call.Ok()) return;
    Database& db = call.context.db;
    bool sent = false;
    bool collected = false;
    const bool written = db.Transaction([&] {
        // The query covers all days and gives one row even when nothing matches, with a count of
        // 0. Marks of 1 and 0 have the minimum 0, so something is waiting; a minimum of 1 means
        // that everything was collected before.
        const auto rows = db.Query(
            "SELECT min(received), count(*) FROM friend_points WHERE from_uuid = ? AND to_uuid = ?", {from, to});
        if (!rows || rows->empty()) return false;
        sent = Database::Integer(rows->front()[1]) > 0;
        if (!sent) return true;
        if (Database::Integer(rows->front()[0]) != 0) return true;
        collected = true;
        // Waiting points of several days are all marked here, though the reply reports them as
        // one.
        return db.Exec("UPDATE friend_points SET received = 1 WHERE from_uuid = ? AND to_uuid = ? AND received = 0",
                       {from, to});
    });
    if (!written) return call.DatabaseError();
    if (!sent) return call.Reply({{"result", "not exist"}});
    // The reply gives the state before this call: "false" means that the point was still waiting
    // and has been collected now.
    call.Reply({{"fromUUID", from}, {"isReceive", collected ? "false" : "true"}});
}

void GetRandomPublicData(ApiCall& call) {
    const int64_t count = call.Integer("count");
    if (!call.Ok()) return;
    if (count < 1 || count > MaxRandomProfiles) return call.Fault("count out of range");
    const std::optional<int> seed = call.context.seed;
    // A seeded draw loads all ids in a fixed order, because the shuffle repeats only if it starts
    // from the same sequence. Without a seed SQLite picks at random and returns no more than count
    // rows.
    const auto rows =
        seed ? call.context.db.Query("SELECT uuid FROM public_profiles ORDER BY rowid", {})
             : call.context.db.Query("SELECT uuid FROM public_profiles ORDER BY random() LIMIT ?", {count});
    if (!rows) return call.DatabaseError();
    std::vector<std::string> ids;
    for (const Database::Row& row : *rows) ids.push_back(Database::Text(row[0]));
    if (seed) {
        // The seed and the server's held clock pick the draw, so each call of a seeded run draws as the last run's.
        std::mt19937 draw(static_cast<uint32_t>(*seed) ^
                          static_cast<uint32_t>(call.context.clock.Now().Ticks() / TimeSpan::TicksPerSecond));
        std::shuffle(ids.begin(), ids.end(), draw);
        // With fewer profiles than asked for, all of them are sent.
        if (ids.size() > static_cast<std::size_t>(count)) ids.resize(static_cast<std::size_t>(count));
    }
    ReplyProfilesOf(call, ids);
}

// LIKE's own characters in the searched text match only themselves.
std::string LikePattern(const std::string& text) {
    // The text "50%" becomes the pattern "%50\%%": the outer signs match anything, the escaped one
    // only itself. This works only with a query that names the backslash in its ESCAPE clause.
    std::string pattern = "%";
    for (const char c : text) {
        if (c == '%' || c == '_' || c == '\\') pattern += '\\';
        pattern += c;
    }
    return pattern + "%";
}

// Exact nicknames first, then those that contain the text.
void FindByNickname(ApiCall& call) {
    // An empty text would give the pattern "%%", which matches every nickname.
    const std::string nickname = call.NonEmpty("nickname");
    if (!call.Ok()) return;
    // The comparison in ORDER BY is 1 for an exact match and 0 otherwise, so descending order puts
    // it first, ahead of the limit. LIKE ignores case for ASCII letters but "=" does not: a search
    // for "Bob" also finds "bob", yet ranks it among the partial matches.
    const auto rows = call.context.db.Query(
        "SELECT uuid FROM public_profiles WHERE nickname LIKE ? ESCAPE '\\' "
        "ORDER BY nickname = ? DESC, nickname LIMIT ?",
        {LikePattern(nickname), nickname, MaxFoundProfiles});
    if (!rows) return call.DatabaseError();
    std::vector<std::string> ids;
    for (const Database::Row& row : *rows) ids.push_back(Database::Text(row[0]));
    ReplyProfilesOf(call, ids);
}

// Online: linked to the chat socket now, as its peer says. Without a peer, or when it does not answer, nobody is.
void CheckOnline(ApiCall& call) {
    const auto ids = IdList(call, "uuidList");
    if (!call.Ok()) return;
    // Stays empty without an answer from the peer, which marks each id as offline instead of
    // failing the call.
    std::set<std::string> linked;
    if (call.context.socketPeer)
        if (auto players = call.context.socketPeer->LinkedPlayers()) linked = std::move(*players);
    Json marks = Json::array();
    // One mark goes out for each id asked about, in the same order and with repeats kept.
    for (const std::string& id : *ids) marks.push_back({{"uuid", id}, {"online", linked.count(id) > 0}});
    call.Reply(marks);
}
}  // namespace

// The primary keys carry the rules that the INSERT OR IGNORE statements rely on: one request per
// direction, one row per side of a friendship, and one point per sender, receiver and day. Without
// the day in the last key a pair could exchange a point only once.
bool FriendRoutes::Prepare(Database& db) {
    return db.Exec(
               "CREATE TABLE IF NOT EXISTS friend_requests (from_uuid TEXT NOT NULL, to_uuid TEXT NOT NULL, "
               "sent_ticks INTEGER NOT NULL, PRIMARY KEY (from_uuid, to_uuid))") &&
           db.Exec(
               "CREATE TABLE IF NOT EXISTS friends (uuid TEXT NOT NULL, friend_uuid TEXT NOT NULL, "
               "since_ticks INTEGER NOT NULL, PRIMARY KEY (uuid, friend_uuid))") &&
           db.Exec(
               "CREATE TABLE IF NOT EXISTS friend_points (from_uuid TEXT NOT NULL, to_uuid TEXT NOT NULL, "
               "day INTEGER NOT NULL, received INTEGER NOT NULL, PRIMARY KEY (from_uuid, to_uuid, day))");
}

// The field named in Access::Player is the one its handler reads through call.Player, so the two
// must change together. The removeRequest route names both fields, since either the sender or the
// receiver may call it.
void FriendRoutes::Register(Router& router) {
    router.Post("/api/friend/getList", Access::Player({"userUUID"}), GetList);
    router.Post("/api/friend/getSendList", Access::Player({"userUUID"}), GetSendList);
    router.Post("/api/friend/getReceiveList", Access::Player({"userUUID"}), GetReceiveList);
    router.Post("/api/friend/sendRequest", Access::Player({"userUUID"}), SendRequest);
    router.Post("/api/friend/removeRequest", Access::Player({"fromUUID", "toUUID"}), RemoveRequest);
    router.Post("/api/friend/acceptRequest", Access::Player({"toUUID"}), AcceptRequest);
    router.Post("/api/friend/removeFriend", Access::Player({"toUUID"}), RemoveFriend);
    router.Post("/api/friend/sendPoint", Access::Player({"fromUUID"}), SendPoint);
    router.Post("/api/friend/sendPoints", Access::Player({"fromUUID"}), SendPoints);
    router.Post("/api/friend/getPointList", Access::Player({"toUUID"}), GetPointList);
    router.Post("/api/friend/getPoints", Access::Player({"toUUID"}), GetPoints);
    router.Post("/api/friend/getPoint", Access::Player({"toUUID"}), GetPoint);
    router.Post("/api/friend/getRandomPublicData",
                Access::Open("reads public profiles only: the friend recommendations"), GetRandomPublicData);
    router.Post("/api/friend/findbynickname", Access::Open("reads public profiles only: the nickname search"),
                FindByNickname);
    router.Post("/api/friend/checkOnline", Access::Open("tells only whether players are linked to the chat socket"),
                CheckOnline);
}
