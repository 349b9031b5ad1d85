#include <cstddef>
#include <cstdint>
#include <string>

#include "backend/EventSettings.h"
#include "engine/core/Debug.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Debug::SetConsole(false);
    return 0;
}

// An event schedule reply, then every question the game asks of each event it names.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    EventSettings::ResetForTests();
    EventSettings::SetData(std::string(reinterpret_cast<const char*>(data), size));
    for (const auto& [name, entry] : EventSettings::dic) {
        EventSettings::GetBool(name);
        if (EventSettings::GetStartDate(name) != entry.starttime) __builtin_trap();
        if (EventSettings::GetEndDate(name) != entry.endtime) __builtin_trap();
        EventSettings::GetRemainingTime(name);
    }
    return 0;
}
