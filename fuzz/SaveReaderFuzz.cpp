#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/PublicData.h"
#include "engine/json/Json.h"

// Any text either reads into a public save or reports why not. A save that reads is written as text that reads
// back and writes the same text again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    PublicData save;
    std::string error;
    if (!FromJson(text, save, &error)) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    const std::string written = ToJson(save);
    PublicData again;
    if (!FromJson(written, again, &error)) __builtin_trap();
    if (ToJson(again) != written) __builtin_trap();
    return 0;
}
