#pragma once
#include <cstdint>
#include <vector>

#include "data/ItemObjectInfo.h"
#include "engine/time/DateTime.h"

// One alchemy slot: the puppy at work (-1 when idle), when it started and for how many seconds.
struct AlchemySlotInfo {
    int32_t puppyIndex = -1;
    DateTime startTime = DateTime::Now();
    double totalTime = 0;
    std::vector<ItemObjectInfo> rewardItem;

    template <class V>
    void Visit(V& v) {
        v("puppyIndex", puppyIndex);
        v("startTime", startTime);
        v("totalTime", totalTime);
        v("rewardItem", rewardItem);
    }
};
