/*
 * Keeps leaderboard entries in one table, separated by collection name, and answers a player's own
 * rank or a range of ranks. No rank is stored: each read works it out from score and upload
 * counter, so an upload never has to touch other players' rows. Each handler first passes the name
 * through Collection, and the two reads shape their rows with Entry. GetMine and GetList must
 * order entries by the same rule, or a player's own rank would disagree with the list.
 */
#include "devserver/RankRoutes.h"

#include <array>
#include <string>
#include <string_view>

#include "devserver/Database.h"
#include "devserver/Router.h"
#include "engine/text/Invariant.h"

namespace {
using Json = nlohmann::ordered_json;

constexpr std::array<std::string_view, 6> Collections = {"ranking_stage",        "ranking_power",
                                                         "ranking_mgame_concen", "ranking_mgame_recruit",
                                                         "ranking_mgame_skill",  "ranking_sports"};
constexpr int64_t MaxListLength = 500;

// The empty string returned on failure is no signal by itself; the fault is. Callers read their
// other fields too and then ask Ok once.
std::string Collection(ApiCall& call) {
    std::string name = call.NonEmpty("collectName");
    if (!call.Ok()) return {};
    for (const std::string_view known : Collections)
        if (name == known) return name;
    call.Fault("unknown collection " + name);
    return {};
}

// The entries in rank order from the row after offset; rank is offset + 1 for the first.
const char* const RankedSelect =
    "SELECT nickname, uuid, score, moreinfo FROM rankings WHERE collection = ? ORDER BY score DESC, upload ASC";

// Columns are taken by position, so each query that feeds this must select nickname, uuid, score
// and moreinfo first, in that order.
Json Entry(const Database::Row& row, int64_t rank) {
    return {{"rank", rank},
            {"score", Database::Integer(row[2])},
            {"nickname", Database::Text(row[0])},
            {"uuid", Database::Text(row[1])},
            {"moreinfo", Database::Text(row[3])}};
}

// A new upload replaces the entry even when its score is lower. It also takes a new counter value:
// if A and B both hold 50 with uploads 1 and 2, and A sends 50 again, A gets 3 and now ranks
// behind B.
void Add(ApiCall& call) {
    const std::string collection = Collection(call);
    const std::string uuid = call.Player("userUUID");
    const std::string nick = call.Text("userNick");
    const std::string scoreText = call.NonEmpty("score");
    const std::string moreinfo = call.Text("moreinfo");
    if (!call.Ok()) return;
    const std::optional<int64_t> score = Invariant::ParseLong(scoreText);
    if (!score) return call.Fault("score is no whole 64-bit number");
    // The upload counter orders equal scores; it grows with each upload of any player.
    if (!call.context.db.Exec(
            "INSERT INTO rankings (collection, uuid, nickname, score, moreinfo, upload) VALUES (?, ?, ?, ?, ?, "
            "(SELECT coalesce(max(upload), 0) + 1 FROM rankings)) ON CONFLICT (collection, uuid) DO UPDATE SET "
            "nickname = excluded.nickname, score = excluded.score, moreinfo = excluded.moreinfo, "
            "upload = excluded.upload",
            {collection, uuid, nick, *score, moreinfo}))
        return call.DatabaseError();
    call.Reply({{"result", "success"}});
}

// The rank is one more than the number of entries ahead, meaning a higher score or an equal score
// uploaded earlier. With 90 (upload 3), 90 (upload 5) and 70, the second 90 has one entry ahead
// and gets rank 2, and 70 gets rank 3.
void GetMine(ApiCall& call) {
    const std::string collection = Collection(call);
    const std::string uuid = call.Player("userUUID");
    if (!call.Ok()) return;
    const auto rows = call.context.db.Query(
        "SELECT mine.nickname, mine.uuid, mine.score, mine.moreinfo, "
        "(SELECT count(*) FROM rankings other WHERE other.collection = mine.collection AND "
        "(other.score > mine.score OR (other.score = mine.score AND other.upload < mine.upload))) "
        "FROM rankings mine WHERE mine.collection = ? AND mine.uuid = ?",
        {collection, uuid});
    if (!rows) return call.DatabaseError();
    Json result = Json::array();
    // A player without an entry gets an empty array and no fault. Column 4 is the count of entries
    // ahead.
    if (!rows->empty()) result.push_back(Entry(rows->front(), Database::Integer(rows->front()[4]) + 1));
    call.Reply({{"result", result}});
}

void GetList(ApiCall& call) {
    const std::string collection = Collection(call);
    const int64_t start = call.Integer("startRank");
    const int64_t end = call.Integer("endRank");
    if (!call.Ok()) return;
    // This test has to precede the subtraction: once start is at least 1 and end is not below it,
    // end - start cannot overflow.
    if (start < 1 || end < start) return call.Fault("startRank and endRank make no range");
    // Both ends count, so ranks 1 to 500 differ by 499 and pass, while 1 to 501 differ by 500 and
    // are refused.
    if (end - start >= MaxListLength) return call.Fault("the range is longer than " + std::to_string(MaxListLength));
    // Ranks 11 to 20 become LIMIT 10 OFFSET 10.
    const auto rows = call.context.db.Query(std::string(RankedSelect) + " LIMIT ? OFFSET ?",
                                            {collection, end - start + 1, start - 1});
    if (!rows) return call.DatabaseError();
    Json result = Json::array();
    // Numbering starts at the rank asked for; a range that runs past the last entry just gives a
    // shorter or empty list.
    int64_t rank = start;
    for (const Database::Row& row : *rows) result.push_back(Entry(row, rank++));
    call.Reply({{"result", result}});
}
}  // namespace

bool RankRoutes::Prepare(Database& db) {
    // The conflict clause in Add needs this primary key over collection and uuid; without it the
    // upsert would fail.
    return db.Exec(
        "CREATE TABLE IF NOT EXISTS rankings (collection TEXT NOT NULL, uuid TEXT NOT NULL, nickname TEXT NOT NULL, "
        "score INTEGER NOT NULL, moreinfo TEXT NOT NULL, upload INTEGER NOT NULL, PRIMARY KEY (collection, uuid))");
}

void RankRoutes::Register(Router& router) {
    router.Post("/api/rank/add", Access::Player({"userUUID"}), Add);
    router.Post("/api/rank/getmine", Access::Player({"userUUID"}), GetMine);
    router.Post("/api/rank/getlist", Access::Open("the ranking lists are everyone's to read"), GetList);
}
