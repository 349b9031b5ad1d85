#pragma once
#include <cstdint>
#include <functional>
#include <vector>

// Progress and claimed flags (1 claimed) per daily quest id.
struct UserDailyQuest {
    std::vector<int32_t> dailyValueList;
    std::vector<int32_t> dailyIsRewarded;

    // Pads both lists with zeros to the length of the daily quest table, then runs done.
    void SetDefault(const std::function<void()>& done);

    template <class V>
    void Visit(V& v) {
        v("dailyValueList", dailyValueList);
        v("dailyIsRewarded", dailyIsRewarded);
    }
};
