/*
 * Issues and checks the tokens that tie a call to a player, keeping their hashes in the sessions
 * table that Prepare creates. Open returns the plain token once and stores only its hash, so
 * Matches and Holds hash the token they are given before comparing. Both keep a database failure
 * (Failed) apart from a wrong token (NoMatch), so a caller can answer the two differently.
 */
#include "devserver/Sessions.h"

#include "devserver/Database.h"
#include "devserver/Secrets.h"

bool Sessions::Prepare(Database& db) {
    return db.Exec(
               "CREATE TABLE IF NOT EXISTS sessions (id INTEGER PRIMARY KEY, uuid TEXT NOT NULL, "
               "token_hash TEXT NOT NULL, opened_ticks INTEGER NOT NULL)") &&
           db.Exec("CREATE INDEX IF NOT EXISTS sessions_uuid ON sessions (uuid)");
}

std::optional<std::string> Sessions::Open(Database& db, const std::string& uuid, int64_t nowTicks) {
    std::string token = Secrets::NewToken();
    // The insert comes before the trim so that the new row counts among those kept. SQLite gives
    // it an id above the largest in the table, so descending id means newest first: a player's
    // 17th login drops the row with the lowest id.
    if (!db.Exec("INSERT INTO sessions (uuid, token_hash, opened_ticks) VALUES (?, ?, ?)",
                 {uuid, Secrets::Sha256(token), nowTicks}) ||
        !db.Exec("DELETE FROM sessions WHERE uuid = ? AND id NOT IN "
                 "(SELECT id FROM sessions WHERE uuid = ? ORDER BY id DESC LIMIT ?)",
                 {uuid, uuid, int64_t{MaxPerPlayer}}))
        return std::nullopt;
    return token;
}

Sessions::Check Sessions::Matches(Database& db, const std::string& uuid, const std::string& token) {
    if (token.empty()) return Check::NoMatch;
    // Looked up by the player, never by the token, and each stored hash compared in constant time.
    const auto rows = db.Query("SELECT token_hash FROM sessions WHERE uuid = ?", {uuid});
    if (!rows) return Check::Failed;
    const std::string hash = Secrets::Sha256(token);
    bool found = false;
    // SameText stands left of the || so that it runs for every row; the other way round, a match
    // would skip the remaining comparisons and the time taken would tell where it was.
    for (const Database::Row& row : *rows) found = Secrets::SameText(Database::Text(row[0]), hash) || found;
    return found ? Check::Match : Check::NoMatch;
}

Sessions::Check Sessions::Holds(Database& db, const std::string& token) {
    if (token.empty()) return Check::NoMatch;
    // Looked up by the token's hash, which tells a guesser nothing of a real token.
    const auto rows = db.Query("SELECT 1 FROM sessions WHERE token_hash = ? LIMIT 1", {Secrets::Sha256(token)});
    if (!rows) return Check::Failed;
    return rows->empty() ? Check::NoMatch : Check::Match;
}

// Ends all of the player's sessions at once; Matches then finds no row for their old tokens and
// answers NoMatch.
bool Sessions::Forget(Database& db, const std::string& uuid) {
    return db.Exec("DELETE FROM sessions WHERE uuid = ?", {uuid});
}
