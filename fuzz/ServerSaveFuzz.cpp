#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "data/ServerSave.h"
#include "fuzz/RecordRoundTrip.h"

// A backend load reply read as either record, the public one with its wide-number repair.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string reply(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (const std::optional<PublicData> save = ServerSave::ReadPublic(reply, &error))
        ExpectRoundTrip(*save);
    else if (error.empty())
        __builtin_trap();
    error.clear();
    if (const std::optional<PrivateData> save = ServerSave::ReadPrivate(reply, &error))
        ExpectRoundTrip(*save);
    else if (error.empty())
        __builtin_trap();
    return 0;
}
