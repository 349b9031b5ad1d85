#pragma once
#include <string>

// An outgoing chat record: public or private chat, or a summon boast.
struct ChatSendProtocol {
    std::string chat;
    std::string nick;
    std::string fromUUID;
    // The partner of a private message; empty otherwise.
    std::string toUUID;
    // The sender's profile puppy.
    int profile = 0;
    // The sender's power rank as decimal text, "NEW", or empty for a boast.
    std::string rank;

    // {"chat", "nick", "fromUUID", "toUUID", "profile", "rank"} in this order, profile a number.
    std::string ToJson() const;
};
