#pragma once
#include <cstdint>
#include <functional>

// The owned state of one armor: level 0 means not owned; exp counts the gathered duplicates.
struct UserArmorData {
    int32_t index = 0;
    int32_t level = 0;
    int32_t exp = 0;

    UserArmorData() = default;
    UserArmorData(int32_t index, int32_t level, int32_t exp) : index(index), level(level), exp(exp) {}

    // Gives every row of the armor table a record in Data::pbData.userArmorList, ordered by index; then calls done.
    static void SetDefault(const std::function<void()>& done);

    template <class V>
    void Visit(V& v) {
        v("index", index);
        v("level", level);
        v("exp", exp);
    }
};
