#pragma once
#include <cstdint>
#include <string>

#include "guide/UnlockContentType.h"

// One row of the tutorial menu: a scripted tutorial segment, its reward and the content that must be open first
// (None: always offered).
struct TutorialMenuInfo {
    // A tutorial segment number (the values of the scripted tutorial's steps).
    int32_t tutorialIndex = 0;
    std::string title;
    int32_t rewardType = 0;
    int32_t rewardValue = 0;
    UnlockContentType unlockType = UnlockContentType::None;
};
