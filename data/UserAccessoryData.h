#pragma once
#include <cstdint>
#include <functional>

// The owned state of one accessory: level 0 means not owned; exp counts the gathered duplicates.
struct UserAccessoryData {
    int32_t index = 0;
    int32_t level = 0;
    int32_t exp = 0;

    UserAccessoryData() = default;
    UserAccessoryData(int32_t index, int32_t level, int32_t exp) : index(index), level(level), exp(exp) {}

    // Gives every row of the accessory table a record in Data::pbData.userAccessoryList, ordered by index; then calls
    // done.
    static void SetDefault(const std::function<void()>& done);

    template <class V>
    void Visit(V& v) {
        v("index", index);
        v("level", level);
        v("exp", exp);
    }
};
