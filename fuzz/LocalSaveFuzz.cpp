#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "data/PrivateData.h"
#include "data/PublicData.h"
#include "fuzz/RecordRoundTrip.h"

// The decrypted text of a local save file: a map of user id to record text, each entry read as either record
// kind, as a start-up reads the signed-in user's entry.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::map<std::string, std::string> dic;
    std::string error;
    if (!FromJson(text, dic, &error)) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    ExpectRoundTrip(dic);
    for (const auto& [uid, record] : dic) {
        if (PublicData save; FromJson(record, save)) ExpectRoundTrip(save);
        if (PrivateData save; FromJson(record, save)) ExpectRoundTrip(save);
    }
    return 0;
}
