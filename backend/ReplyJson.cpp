/*
 * Turns JSON values of any kind into text and reads booleans back out of text, so a flag sent as
 * true or as "true" ends up the same.
 */
#include "backend/ReplyJson.h"

#include <algorithm>
#include <cctype>

#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"

std::optional<nlohmann::ordered_json> ReplyJson::Parse(const std::string& text) {
    return JsonReader::Parse(text);
}

bool ReplyJson::Has(const nlohmann::ordered_json& reply, const std::string& key) {
    // The object test makes an array or a plain value answer false, which lets Text call at
    // without a throw.
    return reply.is_object() && reply.contains(key);
}

std::string ReplyJson::Text(const nlohmann::ordered_json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    if (value.is_null()) return "";
    return JsonWriter::Write(value);
}

std::string ReplyJson::Text(const nlohmann::ordered_json& reply, const std::string& key) {
    if (!Has(reply, key)) return "";
    return Text(reply.at(key));
}

std::optional<bool> ReplyJson::ParseBool(const std::string& text) {
    std::string lower = text;
    // Taking unsigned char matters: tolower is undefined for the negative values that bytes above
    // 127 can have as char.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "true") return true;
    if (lower == "false") return false;
    return std::nullopt;
}
