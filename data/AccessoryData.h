#pragma once
#include <cstdint>

// One row of the accessory table.
struct AccessoryData {
    int32_t index = 0;
};
