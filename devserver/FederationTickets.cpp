/*
 * Issues short-lived tickets bound to a login type and id, and later checks and uses them up.
 * Issue stores the hash with an end time and returns the plain ticket, which is not stored; Spend
 * hashes what it is shown to find the row again.
 */
#include "devserver/FederationTickets.h"

#include "devserver/Database.h"
#include "devserver/Secrets.h"
#include "engine/time/DateTime.h"

bool FederationTickets::Prepare(Database& db) {
    return db.Exec(
        "CREATE TABLE IF NOT EXISTS federation_tickets (ticket_hash TEXT PRIMARY KEY, login_type TEXT NOT NULL, "
        "login_id TEXT NOT NULL, end_ticks INTEGER NOT NULL)");
}

std::optional<std::string> FederationTickets::Issue(Database& db, const std::string& type, const std::string& id,
                                                    int64_t nowTicks) {
    std::string ticket = Secrets::NewToken();
    const int64_t end = (DateTime(nowTicks) + TimeSpan::FromMinutes(LifetimeMinutes)).Ticks();
    // Each issue clears ended tickets first. One issued at 12:00 ends at 12:05, and at exactly
    // 12:05 both this test and the one in Spend count it as over.
    if (!db.Exec("DELETE FROM federation_tickets WHERE end_ticks <= ?", {nowTicks}) ||
        !db.Exec("INSERT INTO federation_tickets (ticket_hash, login_type, login_id, end_ticks) VALUES (?, ?, ?, ?)",
                 {Secrets::Sha256(ticket), type, id, end}))
        return std::nullopt;
    return ticket;
}

FederationTickets::Check FederationTickets::Spend(Database& db, const std::string& ticket, const std::string& type,
                                                  const std::string& id, int64_t nowTicks) {
    if (ticket.empty()) return Check::NoMatch;
    // A ticket is 256 random bits: looking its hash up tells a guesser nothing.
    const std::string hash = Secrets::Sha256(ticket);
    const auto rows =
        db.Query("SELECT login_type, login_id, end_ticks FROM federation_tickets WHERE ticket_hash = ?", {hash});
    if (!rows) return Check::Failed;
    if (rows->empty()) return Check::NoMatch;
    // The row goes before its contents are compared, so a ticket shown with the wrong id or too
    // late is used up as well. The deletion lasts only if the caller's transaction commits.
    if (!db.Exec("DELETE FROM federation_tickets WHERE ticket_hash = ?", {hash})) return Check::Failed;
    const Database::Row& row = rows->front();
    const bool live = Database::Integer(row[2]) > nowTicks;
    return live && Database::Text(row[0]) == type && Database::Text(row[1]) == id ? Check::Match : Check::NoMatch;
}
