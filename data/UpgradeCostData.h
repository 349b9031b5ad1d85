#pragma once
#include <cstdint>
#include <functional>
#include <vector>

// The gold of each gold-upgrade level, one list per upgrade: entry L is what raising the upgrade from level L to
// L + 1 costs. Filled once at start from the bone-upgrade cost sheet; the five main lists go on past level 100 by a
// power rule up to their upgrade's own maximum, the two plus lists end with the sheet.
class UpgradeCostData {
public:
    static constexpr const char* SheetName = "XL1_047.BoneUpgradeCost";

    static inline std::vector<int64_t> atkList;
    static inline std::vector<int64_t> hpList;
    static inline std::vector<int64_t> atkSpeedList;
    static inline std::vector<int64_t> criticalDamageList;
    static inline std::vector<int64_t> criticalPercentList;
    static inline std::vector<int64_t> atkPlusList;
    static inline std::vector<int64_t> hpPlusList;

    // Reads the sheet rows up to the first empty first cell, each list taking rows while their position is below
    // its upgrade's maximum (the table store's caps), then extends the main lists from level 100. A sheet that is
    // missing or does not read changes no list and goes to the start-up's failure handler, whose retry starts over;
    // a read that succeeds replaces the lists and runs Success.
    static void Parse(const std::function<void()>& Success);

    static void ResetForTests();
};
