/*
 * Writes each input out as the settings file and checks that Has, GetString and GetDouble agree on
 * which keys exist. The initializer points PUPPY_SETTINGS at a file in a fresh temporary folder,
 * which every run then overwrites.
 */
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "engine/core/Debug.h"
#include "engine/io/Settings.h"

namespace {
std::string& Path() {
    static std::string path;
    return path;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Debug::SetConsole(false);
    char folder[] = "/dev/shm/build_settings_fuzz.XXXXXX";
    if (!mkdtemp(folder)) abort();
    Path() = std::string(folder) + "/settings.json";
    setenv("PUPPY_SETTINGS", Path().c_str(), 1);
    return 0;
}

// Any settings file reads as keys or as none; a key it lacks gives the caller's defaults.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before Settings is asked for a key.
    std::ofstream(Path(), std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
    Settings::ResetForTests();
    for (const char* key : {"env.serverUrl", "env", "serverUrl", "a.b", ""}) {
        const bool has = Settings::Has(key);
        const std::string text = Settings::GetString(key, "\x01");
        // Getting the default back must mean the key is missing, so the two tests have to differ.
        if (has == (text == "\x01")) __builtin_trap();
        if (!has && Settings::GetDouble(key, -1.5) != -1.5) __builtin_trap();
    }
    return 0;
}
