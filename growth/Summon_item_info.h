#pragma once
#include <cstdint>

// One summoned or granted unit, item or skill.
struct Summon_item_info {
    // 0 puppy, 1 mate, 2 equipment, 3 skill.
    int summonIndex = 0;
    // 0 weapon, 1 armor, 2 accessory; -1 for the other kinds.
    int equipmentType = 0;
    int gradeIndex = 0;
    // Table id.
    int itemIndex = 0;
    // Not owned before this batch.
    bool isNew = false;
    // 1 for a rolled unit; skills add it to their stock.
    int64_t value = 0;
    // A rolled puppy's personality; 0 otherwise.
    int personalityIndex = 0;

    Summon_item_info() = default;
    Summon_item_info(int summonIndex, int equipmentType, int gradeIndex, int itemIndex, bool isNew, int64_t value,
                     int personalityIndex)
        : summonIndex(summonIndex),
          equipmentType(equipmentType),
          gradeIndex(gradeIndex),
          itemIndex(itemIndex),
          isNew(isNew),
          value(value),
          personalityIndex(personalityIndex) {}
};
