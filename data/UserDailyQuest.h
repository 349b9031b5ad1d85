#pragma once
#include <cstdint>
#include <vector>

// Progress and claimed flags (1 claimed) per daily quest id.
struct UserDailyQuest {
    std::vector<int32_t> dailyValueList;
    std::vector<int32_t> dailyIsRewarded;

    template <class V>
    void Visit(V& v) {
        v("dailyValueList", dailyValueList);
        v("dailyIsRewarded", dailyIsRewarded);
    }
};
