#pragma once
#include <cstdint>

// One row of the puppy table; orderIndex is its place in the display order.
struct NewPuppyInfo {
    int32_t index = 0;
    int32_t orderIndex = 0;
};
