/*
 * Keeps the last accepted settings reply as one JSON object, which SetData replaces as a whole.
 * The getters share Find, so a missing key and a missing reply look the same to callers.
 */
#include "backend/QuorSettings.h"

#include "backend/ReplyJson.h"
#include "engine/core/Debug.h"

namespace {
// The pointer reaches into data and is valid until the next SetData or ResetForTests.
const nlohmann::ordered_json* Find(const std::string& key) {
    if (!QuorSettings::data || !ReplyJson::Has(*QuorSettings::data, key)) {
        Debug::Log("QuorSettings is null : " + key);
        return nullptr;
    }
    return &QuorSettings::data->at(key);
}
}  // namespace

bool QuorSettings::SetData(const std::string& json) {
    if (json.empty() || json == "null") return true;
    std::optional<nlohmann::ordered_json> reply = ReplyJson::Parse(json);
    if (!reply || !reply->is_object()) {
        Debug::LogWarning("QuorSettings: the settings reply is not a JSON object; the old settings stay");
        return false;
    }
    data = std::move(reply);
    return true;
}

bool QuorSettings::GetBool(const std::string& key) {
    const nlohmann::ordered_json* value = Find(key);
    if (!value) return false;
    // Going through text accepts both true and "true"; a number 1 becomes "1", which is neither
    // word, and gives false.
    return ReplyJson::ParseBool(ReplyJson::Text(*value)).value_or(false);
}

std::string QuorSettings::GetString(const std::string& key) {
    const nlohmann::ordered_json* value = Find(key);
    return value ? ReplyJson::Text(*value) : "";
}

void QuorSettings::ResetForTests() {
    data.reset();
}
