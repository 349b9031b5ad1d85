/*
 * Holds one repeat quest as plain values, numbers starting at 0.
 */
#pragma once
#include <cstdint>
#include <string>

// One repeat quest.
struct RepeatQuestData {
    int32_t repeatIndex = 0;
    std::string repeatName;
    int32_t repeatTarget = 0;
    int32_t repeatRewardType = 0;
    int32_t repeatReward = 0;
};
