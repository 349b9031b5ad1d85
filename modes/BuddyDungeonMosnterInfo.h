#pragma once
#include <string>
#include <vector>

// One row of the mate-rescue guard's stats, one per mate grade in grade order.
struct BuddyDungeonMosnterInfo {
    static constexpr const char* Sheet = "XL1_016.MateRescueDungeon";
    static constexpr int RelationshipColumns = 9;

    std::string idx;
    float rankRate = 0;
    // Entry k is used at relationship level k (0 to 8).
    std::vector<float> relationShipRate;
    float attackDamageBase = 0;
    float bossAttackDamageRate = 0;
    float bossLifeRate = 0;

    static std::vector<BuddyDungeonMosnterInfo> list;
    static inline bool isInitialize = false;

    // Appends the sheet's rows to list; marks the list read even when the sheet is missing or bad.
    static void ParseData();
    static void ResetForTests() {
        list.clear();
        isInitialize = false;
    }
};

// After the class: a static vector of the class itself needs the class complete.
inline std::vector<BuddyDungeonMosnterInfo> BuddyDungeonMosnterInfo::list;
