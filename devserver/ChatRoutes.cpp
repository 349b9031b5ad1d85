/*
 * Answers the chat history calls from one table in which an empty to_uuid marks a public message.
 * Each handler reads its fields, stops if the call is no longer Ok, runs one SELECT over the
 * shared column list and hands the rows to Messages, which turns them into the JSON reply. Store
 * adds the rows these queries read, so Prepare must have made the table before either is used.
 */
#include "devserver/ChatRoutes.h"

#include <cstdio>

#include "devserver/Database.h"
#include "devserver/Router.h"
#include "engine/time/DateTime.h"

namespace {
// Messages reads these columns by position, row[0] to row[6], so a change of order here needs the
// same change there.
constexpr const char* Columns = "nick, from_uuid, to_uuid, rank, profile, chat, posted_ticks";

std::string UtcText(int64_t ticks) {
    const DateTime at(ticks);
    // The text takes 24 characters and the terminating zero for a four-digit year, which fits in
    // 32.
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", at.Year(), at.Month(), at.Day(), at.Hour(),
                  at.Minute(), at.Second(), at.Millisecond());
    return text;
}

nlohmann::ordered_json Messages(const std::vector<Database::Row>& rows) {
    // Starting from an explicit array makes an empty history go out as [] and not as null.
    nlohmann::ordered_json messages = nlohmann::ordered_json::array();
    for (const auto& row : rows)
        messages.push_back({{"nick", Database::Text(row[0])},
                            {"fromUUID", Database::Text(row[1])},
                            {"toUUID", Database::Text(row[2])},
                            {"rank", Database::Text(row[3])},
                            {"profile", Database::Integer(row[4])},
                            {"chat", Database::Text(row[5])},
                            {"postingDate", UtcText(Database::Integer(row[6]))}});
    return messages;
}

// "validId": the newest public messages, newest first.
void GetPublic(ApiCall& call) {
    const auto rows = call.context.db.Query(
        std::string("SELECT ") + Columns + " FROM chat_messages WHERE to_uuid = '' ORDER BY id DESC LIMIT ?",
        {int64_t{ChatRoutes::HistoryLimit}});
    if (!rows) return call.DatabaseError();
    call.Reply(Messages(*rows));
}

// "validId", "uuid": the latest message of each private conversation of the player, newest first.
void GetPrivateList(ApiCall& call) {
    // Newest goes by id, the order of storing, and not by posted_ticks. The inner query groups by
    // the other party: with 1 A to B, 2 B to A and 3 C to A, player A gets message 3 for C and 2
    // for B.
    const std::string uuid = call.Player("uuid");
    if (!call.Ok()) return;
    const auto rows = call.context.db.Query(
        std::string("SELECT ") + Columns +
            " FROM chat_messages WHERE id IN (SELECT MAX(id) FROM chat_messages WHERE to_uuid <> '' AND "
            "(from_uuid = ?1 OR to_uuid = ?1) GROUP BY CASE WHEN from_uuid = ?1 THEN to_uuid ELSE from_uuid END) "
            "ORDER BY id DESC LIMIT ?2",
        {uuid, int64_t{ChatRoutes::HistoryLimit}});
    if (!rows) return call.DatabaseError();
    call.Reply(Messages(*rows));
}

// "validId", "uuid", "fromuuid": the newest messages between the two, newest first.
void GetPrivate(ApiCall& call) {
    const std::string uuid = call.Player("uuid");
    const std::string other = call.User("fromuuid");
    if (!call.Ok()) return;
    // The test for a non-empty to_uuid keeps public messages out whatever the two ids are. The
    // numbered parameters let each id be bound once and used in both directions.
    const auto rows =
        call.context.db.Query(std::string("SELECT ") + Columns +
                                  " FROM chat_messages WHERE to_uuid <> '' AND ((from_uuid = ?1 AND to_uuid = ?2) OR "
                                  "(from_uuid = ?2 AND to_uuid = ?1)) ORDER BY id DESC LIMIT ?3",
                              {uuid, other, int64_t{ChatRoutes::HistoryLimit}});
    if (!rows) return call.DatabaseError();
    call.Reply(Messages(*rows));
}
}  // namespace

bool ChatRoutes::Prepare(Database& db) {
    return db.Exec(
        "CREATE TABLE IF NOT EXISTS chat_messages (id INTEGER PRIMARY KEY, from_uuid TEXT NOT NULL, "
        "to_uuid TEXT NOT NULL, nick TEXT NOT NULL, rank TEXT NOT NULL, profile INTEGER NOT NULL, "
        "chat TEXT NOT NULL, posted_ticks INTEGER NOT NULL)");
}

// Nick, rank and profile are copied into the row, so a history shows them as they were when the
// message was stored. SQLite assigns the id.
bool ChatRoutes::Store(Database& db, const std::string& fromUUID, const std::string& toUUID, const std::string& nick,
                       const std::string& rank, int64_t profile, const std::string& chat, int64_t postedTicks) {
    return db.Exec(
        "INSERT INTO chat_messages (from_uuid, to_uuid, nick, rank, profile, chat, posted_ticks) "
        "VALUES (?, ?, ?, ?, ?, ?, ?)",
        {fromUUID, toUUID, nick, rank, profile, chat, postedTicks});
}

void ChatRoutes::Register(Router& router) {
    router.Post("/api/chat/getpublic", Access::Open("the public chat is everyone's to read"), GetPublic);
    router.Post("/api/chat/getprivatelist", Access::Player({"uuid"}), GetPrivateList);
    router.Post("/api/chat/getprivate", Access::Player({"uuid"}), GetPrivate);
}
