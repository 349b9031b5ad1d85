#pragma once
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

// A chat record received from the chat server, or read from the chat history.
struct ChatRecieveProtocol {
    std::string nick;
    std::string fromUUID;
    std::string toUUID;
    // fromUUID is the player's own id.
    bool isMine = false;
    std::string rank;
    int profile = 0;
    // When it arrived by the server clock (UTC), in ticks of 100 ns since the year 1.
    int64_t sendMsgTime = 0;
    std::string chat;

    // payload: the event's first argument, an object or a JSON string holding the object's text. nullopt when a
    // key is missing or "profile" is no decimal integer (a number or a string of digits). Texts are taken as
    // they are, other values by their JSON text. Safe on any thread.
    static std::optional<ChatRecieveProtocol> Parse(const nlohmann::json& payload, const std::string& myUuid,
                                                    int64_t nowTicks);
};
