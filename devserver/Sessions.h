#pragma once
#include <cstdint>
#include <optional>
#include <string>

class Database;

// The session tokens that login replies hand out. A call acting for a player must carry one of that player's
// tokens in the session header. Only a hash of each token is stored, so the database alone signs no one in;
// tokens never expire, and a player keeps the most recent MaxPerPlayer of them (one per device or run).
class Sessions {
public:
    static constexpr const char* Header = "X-Session-Token";
    static constexpr const char* OperatorHeader = "X-Operator-Key";
    static constexpr int MaxPerPlayer = 16;

    enum class Check { Match, NoMatch, Failed };

    static bool Prepare(Database& db);
    // A new token for the player; nullopt when the database fails.
    static std::optional<std::string> Open(Database& db, const std::string& uuid, int64_t nowTicks);
    static Check Matches(Database& db, const std::string& uuid, const std::string& token);
    // Whether any player holds the token.
    static Check Holds(Database& db, const std::string& token);
    static bool Forget(Database& db, const std::string& uuid);
};
