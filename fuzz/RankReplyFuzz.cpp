#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/core/Debug.h"
#include "social/RankData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Debug::SetConsole(false);
    return 0;
}

// A rank reply either reads entry by entry or is refused with a runtime_error, which the backend client logs;
// nothing else escapes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    try {
        for (const auto& entry : RankData::Result(std::string(reinterpret_cast<const char*>(data), size))) {
            const RankData read = RankData::Read(entry);
            if (read.score != read.score) __builtin_trap();
        }
    } catch (const std::runtime_error&) {
    }
    return 0;
}
