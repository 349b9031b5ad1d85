#pragma once
#include <cstdint>
#include <string>

// One daily quest; its position in the table is the quest id that progress reports name.
struct DailyQuestData {
    int32_t dailyIndex = 0;
    // The English translation key of the title.
    std::string dailyName;
    int32_t dailyTarget = 0;
    int32_t dailyRewardType = 0;
    int32_t dailyReward = 0;
};
