#pragma once
#include <cstdint>

// One row of the mate table; a mate's id is the id of its puppy.
struct MateData {
    int32_t index = 0;
};
