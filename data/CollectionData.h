#pragma once
#include <cstdint>

// One collection set of a collection table.
struct CollectionData {
    int32_t index = 0;
};
