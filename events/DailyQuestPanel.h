#pragma once
#include "engine/core/Singletone.h"

// The daily and weekly quests; this stand-in counts what it is given.
class DailyQuestPanel final : public Singletone<DailyQuestPanel> {
public:
    int dailyUpdates = 0;
    int weeklyUpdates = 0;

    void DailyQuestUpdate(int /*index*/, int value) { dailyUpdates += value; }
    void WeeklyQuestUpdate(int /*index*/, int value) { weeklyUpdates += value; }
};
