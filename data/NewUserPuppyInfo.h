#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// The owned state of one puppy: level 0 means not owned; exp counts the copies held toward the next level;
// statValueList holds the points placed in attack, critical damage and life.
struct NewUserPuppyInfo {
    int32_t index = 0;
    int32_t level = 0;
    int32_t exp = 0;
    int32_t levelUpExp = 0;
    int32_t statPoint = 0;
    std::vector<int32_t> statValueList;

    NewUserPuppyInfo() = default;
    NewUserPuppyInfo(int32_t index, int32_t level, int32_t exp, int32_t levelUpExp, int32_t statPoint,
                     std::vector<int32_t> statValueList)
        : index(index),
          level(level),
          exp(exp),
          levelUpExp(levelUpExp),
          statPoint(statPoint),
          statValueList(std::move(statValueList)) {}

    // Gives every row of the puppy table a record in Data::pbData.userPuppyInfoList, ordered by the table's
    // display order; then calls done.
    static void SetDefault(const std::function<void()>& done);

    template <class V>
    void Visit(V& v) {
        v("index", index);
        v("level", level);
        v("exp", exp);
        v("levelUpExp", levelUpExp);
        v("statPoint", statPoint);
        v("statValueList", statValueList);
    }
};
