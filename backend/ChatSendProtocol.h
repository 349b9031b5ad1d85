#pragma once
#include <cstdint>
#include <string>

// One outgoing chat message, written as JSON with its keys in this order.
struct ChatSendProtocol {
    std::string chat;
    std::string nick;
    std::string fromUUID;
    std::string toUUID;
    int32_t profile = 0;
    std::string rank;

    template <class V>
    void Visit(V& v) {
        v("chat", chat);
        v("nick", nick);
        v("fromUUID", fromUUID);
        v("toUUID", toUUID);
        v("profile", profile);
        v("rank", rank);
    }
};
