/*
 * Holds one party preset and hands its lists to a visitor by key.
 */
#pragma once
#include <cstdint>
#include <vector>

#include "data/EQUIPMENT_TYPE.h"

// One saved party preset. Units are kept by table id; -1 is an empty slot.
struct PartySlotInfo {
    // A fresh preset is not empty: the puppy with id 0 stands in the first slot.
    std::vector<int32_t> puppyIndexList = {0, -1, -1};
    std::vector<int32_t> mateIndexList = {-1, -1, -1};
    std::vector<int32_t> skillIndexList = {-1, -1, -1, -1, -1};
    std::vector<int32_t> equipmentIndexList = {-1, -1, -1};
    // Has as many entries as equipmentIndexList; keep the two the same length.
    std::vector<EQUIPMENT_TYPE> equipmentTypeList = {EQUIPMENT_TYPE::NONE, EQUIPMENT_TYPE::NONE, EQUIPMENT_TYPE::NONE};

    template <class V>
    void Visit(V& v) {
        v("puppyIndexList", puppyIndexList);
        v("mateIndexList", mateIndexList);
        v("skillIndexList", skillIndexList);
        v("equipmentIndexList", equipmentIndexList);
        v("equipmentTypeList", equipmentTypeList);
    }
};
