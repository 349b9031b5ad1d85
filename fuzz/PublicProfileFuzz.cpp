/*
 * Hands the raw input to the profile-list reader as a reply, then traps if a returned profile
 * lacks a last login time or changes when written and read again.
 */
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "backend/PublicUserInfoData.h"
#include "engine/core/Debug.h"
#include "fuzz/RecordRoundTrip.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Debug::SetConsole(false);
    return 0;
}

// A friend call's profile list: every profile that reads writes itself back unchanged.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::vector<PublicUserInfoData> profiles =
        PublicUserInfoData::ReadProfileList(std::string(reinterpret_cast<const char*>(data), size));
    // A reply that yields no profiles passes, as the checks run per profile.
    for (const PublicUserInfoData& profile : profiles) {
        if (!profile.lastlogintime) __builtin_trap();
        ExpectRoundTrip(profile);
    }
    return 0;
}
