#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/Data.h"

// The daily puzzle event. So far only the completion check of its ten rewards.
class PuzzleEventPop {
public:
    static constexpr std::size_t RewardCount = 10;
    static constexpr int32_t Received = 2;

    // The daily puzzle gauge is not built yet: progress is only counted, the save is not touched.
    static inline int progressAdded = 0;
    static void AddProgress(int addvalue) { progressAdded += addvalue; }
    static std::vector<int32_t>& rewardList() { return Data::pbData.newUserInfo.pz_rewardList; }

    // Pads the reward list with 0 up to ten entries (a change of the save), then: every entry is received.
    static bool IsComplete() {
        std::vector<int32_t>& list = rewardList();
        if (list.size() < RewardCount) list.resize(RewardCount, 0);
        return std::all_of(list.begin(), list.end(), [](int32_t state) { return state == Received; });
    }
};
