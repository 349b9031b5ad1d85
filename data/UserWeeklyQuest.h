#pragma once
#include <cstdint>
#include <vector>

// Progress and claimed flags (1 claimed) per weekly quest id.
struct UserWeeklyQuest {
    std::vector<int32_t> weeklyValueList;
    std::vector<int32_t> weeklyIsRewarded;

    template <class V>
    void Visit(V& v) {
        v("weeklyValueList", weeklyValueList);
        v("weeklyIsRewarded", weeklyIsRewarded);
    }
};
