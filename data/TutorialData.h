#pragma once
#include <cstdint>
#include <string>

// One row of the tutorial-quest table.
struct TutorialData {
    int32_t Index = 0;
    std::string tutorialName;
    // The English translation key of the goal text.
    std::string tutorialInfo;
    int32_t target = 0;
    int32_t rewardType = 0;
    int32_t rewardValue = 0;
    int32_t level = 0;
};
