#pragma once

// One unit's outcome of a bulk level-up.
struct ReinforceResultInfo {
    // 0 puppy, 1 mate, 2 equipment, 3 skill.
    int itemType = 0;
    // 0 weapon, 1 armour, 2 accessory; for equipment.
    int equipmentType = 0;
    int gradeIndex = 0;
    // The list position in the table store, not the table identifier.
    int convertedIndex = 0;
    int previousLevel = 0;
    int resultLevel = 0;

    ReinforceResultInfo(int itemType, int equipmentType, int gradeIndex, int convertedIndex, int previousLevel,
                        int resultLevel)
        : itemType(itemType),
          equipmentType(equipmentType),
          gradeIndex(gradeIndex),
          convertedIndex(convertedIndex),
          previousLevel(previousLevel),
          resultLevel(resultLevel) {}
};
