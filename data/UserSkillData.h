#pragma once
#include <cstdint>
#include <functional>

// The owned state of one skill: level 0 means not owned; stock counts the gathered duplicates;
// isActivated is 0 or 1.
struct UserSkillData {
    int32_t index = 0;
    int32_t level = 0;
    int32_t stock = 0;
    int32_t isActivated = 0;

    UserSkillData() = default;
    UserSkillData(int32_t index, int32_t level, int32_t stock, int32_t isActivated)
        : index(index), level(level), stock(stock), isActivated(isActivated) {}

    // Gives every row of the skill table a record in Data::pbData.userSkillDataList, ordered by index; then calls done.
    static void SetDefault(const std::function<void()>& done);

    template <class V>
    void Visit(V& v) {
        v("index", index);
        v("level", level);
        v("stock", stock);
        v("isActivated", isActivated);
    }
};
