#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Debug.h"
#include "engine/io/PlayerPrefs.h"

namespace {
std::string path;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Debug::SetConsole(false);
    char folder[] = "/dev/shm/player_prefs_fuzz.XXXXXX";
    if (!mkdtemp(folder)) std::abort();
    path = std::string(folder) + "/prefs.json";
    return 0;
}

// Any preferences file reads without a fault, and what the store took from it comes back the same from the file
// the store writes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
    const nlohmann::json root = nlohmann::json::parse(data, data + size, nullptr, false);

    PlayerPrefs prefs(path);
    prefs.SetInt("fuzz.written", 1);
    if (!prefs.Save() || !prefs.Flush()) __builtin_trap();
    const PlayerPrefs again(path);
    if (!root.is_object()) return 0;
    for (const auto& [key, member] : root.items()) {
        // Sentinels no file holds by chance, so a value that is missing on one side shows.
        if (prefs.GetInt(key, -12345) != again.GetInt(key, -12345)) __builtin_trap();
        const float first = prefs.GetFloat(key, -0.5f), second = again.GetFloat(key, -0.5f);
        if (std::memcmp(&first, &second, sizeof first) != 0) __builtin_trap();
        if (prefs.GetString(key, "\x01") != again.GetString(key, "\x01")) __builtin_trap();
        if (prefs.HasKey(key) != again.HasKey(key)) __builtin_trap();
    }
    return 0;
}
