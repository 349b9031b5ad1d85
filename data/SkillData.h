#pragma once
#include <cstdint>

// One row of the skill table.
struct SkillData {
    int32_t index = 0;
};
