#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

// Reads members of the backend's JSON replies as text, the form every reply handler compares.
class ReplyJson {
public:
    // nullopt for text that is not one JSON value.
    static std::optional<nlohmann::ordered_json> Parse(const std::string& text);
    static bool Has(const nlohmann::ordered_json& reply, const std::string& key);
    // A string as it is, a boolean as "True" or "False", null as empty, anything else as its JSON text.
    static std::string Text(const nlohmann::ordered_json& value);
    // The member's text; empty when the reply is no object or lacks the member.
    static std::string Text(const nlohmann::ordered_json& reply, const std::string& key);
    // "true" or "false" in any letter case.
    static std::optional<bool> ParseBool(const std::string& text);
};
