#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One collection set: its members and the bonus it gives once raised. The set's level is kept in the save at the
// set's list position, which equals its index.
struct CollectionData {
    int32_t index = 0;
    // An English text key.
    std::string collectionName{};
    // 0 attack, 1 life, 2 attack speed, 3 critical rate, 4 critical damage.
    int32_t abilityType = 0;
    // The bonus in percent, and its growth per set level in percent of itself.
    float abilityValue = 0.0f;
    float abilityValuePer = 0.0f;
    // Equipment sets only: each member's kind (0 weapon, 1 armor, 2 accessory); empty in the other tables.
    std::vector<int32_t> itemTypeList{};
    // The members' table ids.
    std::vector<int32_t> itemIndexList{};
};
