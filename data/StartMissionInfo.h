#pragma once
#include <cstdint>

// One entry of a starting-mission group: the mission kind, its target and its reward.
struct StartMissionInfo {
    int32_t missionIndex = 0;
    int32_t missionValue = 0;
    int32_t rewardType = 0;
    int32_t rewardIndex = 0;
    int32_t rewardValue = 0;
};
