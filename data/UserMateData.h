#pragma once
#include <cstdint>
#include <functional>

// The owned state of one mate: level 0 means not owned; exp counts the gathered duplicates; the
// relationship level and exp are its relationship progress.
struct UserMateData {
    int32_t index = 0;
    int32_t level = 0;
    int32_t exp = 0;
    int32_t relationShipLevel = 0;
    int32_t relationShipExp = 0;

    UserMateData() = default;
    UserMateData(int32_t index, int32_t level, int32_t exp, int32_t relationShipLevel, int32_t relationShipExp)
        : index(index),
          level(level),
          exp(exp),
          relationShipLevel(relationShipLevel),
          relationShipExp(relationShipExp) {}

    // Gives every row of the mate table a record in Data::pbData.userMateList, ordered by the unit table's display
    // order; then calls done.
    static void SetDefault(const std::function<void()>& done);

    template <class V>
    void Visit(V& v) {
        v("index", index);
        v("level", level);
        v("exp", exp);
        v("relationShipLevel", relationShipLevel);
        v("relationShipExp", relationShipExp);
    }
};
