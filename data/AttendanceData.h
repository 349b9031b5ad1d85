#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One day of the event attendance; the four lists run in parallel, one entry per reward of the day.
struct AttendanceData {
    int32_t index = 0;
    std::string name;
    std::vector<int32_t> rewardTypeList;
    // The equipment type of each reward.
    std::vector<int32_t> rewardEquipmentIndexList;
    std::vector<int32_t> rewardIndexList;
    std::vector<int32_t> rewardValueList;
};
