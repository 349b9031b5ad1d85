#pragma once
#include <cstdint>
#include <string>

// The reward of one relationship level of the mate-rescue dungeon. rewardValue holds the base amount as digits,
// or for a text reward (rewardType -1) the English key of its format text.
struct MateDungeonRewardData {
    int32_t level = 0;
    int32_t rewardType = 0;
    std::string rewardValue;
    float gradePer = 0;
};
