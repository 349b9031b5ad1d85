#pragma once
#include <cstdint>

// One row of the weapon table.
struct WeaponData {
    int32_t index = 0;
};
