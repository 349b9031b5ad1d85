#pragma once
#include <cstdint>
#include <string>

// One row of the armor table. The name is an English text key; the screens translate it.
struct ArmorData {
    int32_t index = 0;
    std::string equipmentName{};
    std::string info{};
    std::string grade{};
    int32_t gradeIndex = 0;
    // The party bonus the equipped item feeds: 0 attack, 1 life, 2 critical damage.
    int32_t type = 0;
    // The bonus while equipped and its growth in percent per level.
    int64_t mountValue = 0;
    float mountPerLevel = 0.0f;
    // The attack bonus for owning the item and what each level adds to it.
    int32_t retentionValue = 0;
    float retentionPerLevel = 0.0f;
};
