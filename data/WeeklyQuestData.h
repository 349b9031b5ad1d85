#pragma once
#include <cstdint>
#include <string>

// One weekly quest; an inactive one has no row on screen but still counts and pays.
struct WeeklyQuestData {
    int32_t weeklyIndex = 0;
    std::string weeklyName;
    int32_t weeklyTarget = 0;
    int32_t weeklyRewardType = 0;
    int32_t weeklyReward = 0;
    bool isActivate = false;
};
