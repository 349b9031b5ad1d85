#pragma once
#include <cstdint>

#include "data/EQUIPMENT_TYPE.h"

// One equipment slot of the party: which item (a list position in its kind's table) of which kind.
struct Equipment {
    int32_t slotIndex = 0;
    int32_t unitIndex = -1;
    EQUIPMENT_TYPE typeIndex = EQUIPMENT_TYPE::NONE;

    int32_t UnitIndex() const { return unitIndex; }
    EQUIPMENT_TYPE TypeIndex() const { return typeIndex; }
};
