#pragma once
#include <vector>

#include "data/EQUIPMENT_TYPE.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"

// The library panel. So far only what the red-dot pass reads: the equipment previews, one per equipment type in
// type order, and the stat an equipment item gives while equipped.
class Library_panel final : public Behaviour {
public:
    std::vector<ObjectRef<GameObject>> equipmentPreviewArray;

    // The equipped bonus of the item at table and owned-list position index: mountValue grown by mountPerLevel
    // percent per level, in single precision. 0 for index -1, a type other than weapon, armor or accessory, or an
    // item not owned (level below 1). A position outside the table or the owned list throws std::out_of_range.
    static float CalculateEquipStatus(EQUIPMENT_TYPE typeIndex, int index);

    // Stand-in until the puppy tab is built: places no point, only counts the puppy positions it was asked for.
    static inline std::vector<int> autoStatRequests;
    static void AutoStatUpgradePuppy(int index) { autoStatRequests.push_back(index); }
};
