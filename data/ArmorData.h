#pragma once
#include <cstdint>

// One row of the armor table.
struct ArmorData {
    int32_t index = 0;
};
