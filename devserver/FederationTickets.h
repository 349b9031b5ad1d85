#pragma once
#include <cstdint>
#include <optional>
#include <string>

class Database;

// One-time tickets that a passed sign-in token check hands out with the platform id it verified. A platform login
// or account link must carry a live ticket of that very id in the ticket header; any ticket shown is spent, and
// one not shown ends LifetimeMinutes of server time after its check. Only a hash of each ticket is stored.
class FederationTickets {
public:
    static constexpr const char* Header = "X-Federation-Ticket";
    static constexpr int LifetimeMinutes = 5;

    enum class Check { Match, NoMatch, Failed };

    static bool Prepare(Database& db);
    // A new ticket for the platform id; nullopt when the database fails. Tickets past their end are dropped.
    static std::optional<std::string> Issue(Database& db, const std::string& type, const std::string& id,
                                            int64_t nowTicks);
    // Spends the ticket; Match when it was live and of this platform id. Call inside the transaction that acts on
    // it, so that two calls cannot both spend one ticket.
    static Check Spend(Database& db, const std::string& ticket, const std::string& type, const std::string& id,
                       int64_t nowTicks);
};
