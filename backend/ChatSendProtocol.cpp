/*
 * Writes the message through ordered_json, which keeps insertion order where the plain json type
 * would sort the keys by name.
 */
#include "backend/ChatSendProtocol.h"

#include <nlohmann/json.hpp>

std::string ChatSendProtocol::ToJson() const {
    nlohmann::ordered_json json;
    json["chat"] = chat;
    json["nick"] = nick;
    json["fromUUID"] = fromUUID;
    json["toUUID"] = toUUID;
    json["profile"] = profile;
    json["rank"] = rank;
    return json.dump();
}
