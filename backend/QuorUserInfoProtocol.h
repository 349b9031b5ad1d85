#pragma once
#include <nlohmann/json.hpp>
#include <string>

// The player's identity as the chat server asks for it: {"uuid", "nickname"} in this order.
struct QuorUserInfoProtocol {
    std::string uuid;
    std::string nickname;

    std::string ToJson() const {
        nlohmann::ordered_json json;
        json["uuid"] = uuid;
        json["nickname"] = nickname;
        return json.dump();
    }
};
