#pragma once
#include <vector>

#include "data/EQUIPMENT_TYPE.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"

// The library panel. So far only what the red-dot pass reads: the equipment previews, one per equipment type in
// type order, and the stat an equipment item gives while equipped; and the first stat point of a new puppy.
class Library_panel final : public Behaviour {
public:
    std::vector<ObjectRef<GameObject>> equipmentPreviewArray;

    // The equipped bonus of the item at table and owned-list position index: mountValue grown by mountPerLevel
    // percent per level, in single precision. 0 for index -1, a type other than weapon, armor or accessory, or an
    // item not owned (level below 1). A position outside the table or the owned list throws std::out_of_range.
    static float CalculateEquipStatus(EQUIPMENT_TYPE typeIndex, int index);
    // A newly gained puppy's first stat point: when the owned puppy at list position index has exactly one point,
    // it goes to the stat of the puppy's personality (0 attack, 1 life, 2 critical damage). A position without a row
    // or record, or a personality outside 0 to 2, keeps the point (logged).
    static void AutoStatUpgradePuppy(int index);

    // The library's menu (0 puppies, 1 equipment). A stand-in until the library screen is built: it keeps the last
    // menu asked for and counts the calls.
    int lastMenuIndex = -1;
    int menuSelections = 0;
    void OnClickMenuButton(int menuIndex) {
        lastMenuIndex = menuIndex;
        ++menuSelections;
    }
};
