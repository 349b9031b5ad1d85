#include <cstddef>
#include <cstdint>
#include <string>

#include "backend/QuorSettings.h"
#include "engine/core/Debug.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Debug::SetConsole(false);
    return 0;
}

// A settings reply that is no object keeps the settings in force; every key then reads without a fault.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    QuorSettings::ResetForTests();
    QuorSettings::SetData(R"({"coupon":"true"})");
    const std::string reply(reinterpret_cast<const char*>(data), size);
    if (!QuorSettings::SetData(reply) && QuorSettings::GetString(QuorSettings::COUPON) != "true") __builtin_trap();
    if (!QuorSettings::data || !QuorSettings::data->is_object()) __builtin_trap();
    for (const std::string* key : {&QuorSettings::SELECTSERVER, &QuorSettings::CDN, &QuorSettings::GOOGLE,
                                   &QuorSettings::COUPON, &QuorSettings::WITHRAW, &QuorSettings::LOGOUT}) {
        QuorSettings::GetBool(*key);
        QuorSettings::GetString(*key);
    }
    return 0;
}
