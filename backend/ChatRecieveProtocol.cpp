/*
 * Turns one chat payload into a record or into nothing. The payload is unwrapped to an object, its
 * six keys are checked and the profile is read before the first field is filled, so a caller never
 * gets a half-filled record.
 */
#include "backend/ChatRecieveProtocol.h"

#include <charconv>
#include <nlohmann/json.hpp>

namespace {
// dump() would keep the quotes of a string, so strings are taken directly; the number 12 becomes
// "12" and a JSON null becomes "null".
std::string TextForm(const nlohmann::json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

std::optional<int> Profile(const nlohmann::json& value) {
    if (value.is_number_integer()) {
        const int64_t number = value.get<int64_t>();
        if (number < INT32_MIN || number > INT32_MAX) return std::nullopt;
        return static_cast<int>(number);
    }
    if (!value.is_string()) return std::nullopt;
    const std::string text = value.get<std::string>();
    int number = 0;
    // from_chars stops at the first character that is no digit, so the end check below refuses
    // "12a". It skips no leading space and takes no plus sign.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}
}  // namespace

std::optional<ChatRecieveProtocol> ChatRecieveProtocol::Parse(const nlohmann::json& payload, const std::string& myUuid,
                                                              int64_t nowTicks) {
    // With exceptions off, bad text gives a discarded value, which the object test below turns
    // into nullopt.
    const nlohmann::json object =
        payload.is_string() ? nlohmann::json::parse(payload.get<std::string>(), nullptr, false) : payload;
    if (!object.is_object()) return std::nullopt;
    for (const char* key : {"nick", "fromUUID", "toUUID", "rank", "profile", "chat"}) {
        // object is const, and operator[] on a const object requires the key to exist, so the
        // reads below depend on this check.
        if (!object.contains(key)) return std::nullopt;
    }
    const std::optional<int> profile = Profile(object["profile"]);
    if (!profile) return std::nullopt;
    ChatRecieveProtocol record;
    record.nick = TextForm(object["nick"]);
    record.fromUUID = TextForm(object["fromUUID"]);
    record.toUUID = TextForm(object["toUUID"]);
    record.isMine = record.fromUUID == myUuid;
    record.rank = TextForm(object["rank"]);
    record.profile = *profile;
    record.sendMsgTime = nowTicks;
    record.chat = TextForm(object["chat"]);
    return record;
}
