#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/PublicData.h"
#include "fuzz/RecordRoundTrip.h"

// Any text either reads into a public save or reports why not; a save that reads writes itself back unchanged.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    PublicData save;
    std::string error;
    if (!FromJson(text, save, &error)) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    ExpectRoundTrip(save);
    return 0;
}
