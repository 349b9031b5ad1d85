#pragma once
#include <cstdint>
#include <string>

class Database;
class Router;

// The chat histories under "/api/chat/" from the chat_messages table: public chat has no receiver. Dates go out
// as UTC texts ("2024-05-01T09:30:00.000Z"), the form the game reads as UTC.
class ChatRoutes {
public:
    // At most this many messages per reply, the newest.
    static constexpr int HistoryLimit = 50;

    static bool Prepare(Database& db);
    static void Register(Router& router);
    // Stores one message; toUUID empty for public chat.
    static bool Store(Database& db, const std::string& fromUUID, const std::string& toUUID, const std::string& nick,
                      const std::string& rank, int64_t profile, const std::string& chat, int64_t postedTicks);
};
