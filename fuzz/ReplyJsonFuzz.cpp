#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "backend/ReplyJson.h"
#include "data/Data.h"

namespace {
// The members the login, server-state, version and server-time handlers read.
const char* const Members[] = {"fail", "uuid", "nickname", "logintype",    "isNew", "state",
                               "key",  "time", "android",  "androidstate", "result"};
}  // namespace

// Any reply text is one JSON value or refused; every member reads as text without a fault, and a member that is
// a string reads as that string.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<nlohmann::ordered_json> reply = ReplyJson::Parse(text);
    if (!reply) return 0;
    ReplyJson::Text(*reply);
    for (const char* name : Members) {
        const std::string member = ReplyJson::Text(*reply, name);
        if (!ReplyJson::Has(*reply, name)) {
            if (!member.empty()) __builtin_trap();
            continue;
        }
        const nlohmann::ordered_json& value = reply->at(name);
        if (value.is_string() && member != value.get<std::string>()) __builtin_trap();
        ReplyJson::ParseBool(member);
    }
    Data::DateParse(ReplyJson::Text(*reply, "time"));
    return 0;
}
