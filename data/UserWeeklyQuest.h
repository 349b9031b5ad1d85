#pragma once
#include <cstdint>
#include <functional>
#include <vector>

// Progress and claimed flags (1 claimed) per weekly quest id.
struct UserWeeklyQuest {
    std::vector<int32_t> weeklyValueList;
    std::vector<int32_t> weeklyIsRewarded;

    // Pads both lists with zeros to the length of the weekly quest table, then runs done.
    void SetDefault(const std::function<void()>& done);

    template <class V>
    void Visit(V& v) {
        v("weeklyValueList", weeklyValueList);
        v("weeklyIsRewarded", weeklyIsRewarded);
    }
};
