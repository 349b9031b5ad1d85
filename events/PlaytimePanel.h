#pragma once
#include <vector>

#include "data/Data.h"
#include "engine/time/DateTime.h"

// The play-time rewards. So far only the reward marks and today's play time as the panel shows them.
class PlaytimePanel {
public:
    // Minutes; entry i + 1 is the mark of reward i.
    static inline const std::vector<float> timeList = {0, 10, 20, 30, 45, 60, 60};

    // The play time counted for this content, held at one hour.
    static TimeSpan playtime() {
        const TimeSpan counted = TimeSpan::FromSeconds(Data::pbData.newUserInfo.playTimeForContents);
        const TimeSpan hour = TimeSpan::FromHours(1);
        return counted >= hour ? hour : counted;
    }
};
