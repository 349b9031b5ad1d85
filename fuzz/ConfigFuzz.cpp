#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/core/Debug.h"
#include "engine/io/DataPath.h"
#include "engine/json/Json.h"
#include "social/Config.h"
#include "social/ConfigPop.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Debug::SetConsole(false);
    char folder[] = "/dev/shm/config_fuzz.XXXXXX";
    if (!mkdtemp(folder)) std::abort();
    DataPath::Set(folder);
    return 0;
}

// Any settings file loads without a fault, and what was taken from it comes back the same from the file written.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    std::ofstream(Config::Path(), std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), size);
    Config::Load();
    const std::string taken = ToJson(ConfigPop::config);
    Config::Save();
    if (!Config::Flush()) __builtin_trap();
    ConfigPop::config = {};
    Config::Load();
    if (ToJson(ConfigPop::config) != taken) __builtin_trap();
    return 0;
}
