#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// The tutorial-quest chain: the current quest, progress per quest row and whether its reward was taken (1).
struct UserTutorialData {
    int32_t Index = 0;
    std::vector<int32_t> valueList;
    std::vector<int32_t> isRewardedList;

    UserTutorialData() = default;
    UserTutorialData(int32_t Index, std::vector<int32_t> valueList, std::vector<int32_t> isRewardedList)
        : Index(Index), valueList(std::move(valueList)), isRewardedList(std::move(isRewardedList)) {}

    // When valueList is shorter than the tutorial-quest table, appends the missing count of zeros to valueList
    // and as many to isRewardedList; then calls done.
    void SetDefault(const std::function<void()>& done);

    template <class V>
    void Visit(V& v) {
        v("Index", Index);
        v("valueList", valueList);
        v("isRewardedList", isRewardedList);
    }
};
