#pragma once
#include <functional>
#include <map>

class SheetTable;

// One aim level of the walk: the aim's size factor now and at the next level, and the gold the next level costs.
class WalkUpgradeData {
public:
    static constexpr const char* Sheet = "XL1_040.WalkUpgrade";

    int level = 0;
    float nowValue = 0;
    float nextValue = 0;
    int price = 0;
    bool isMax = false;

    // Level to row.
    static inline std::map<int, WalkUpgradeData> dic;

    // Fills dic from the sheet store, then Success; a sheet it cannot read fails the start step instead.
    static void LoadData(std::function<void()> Success);
    // Replaces dic with the rows of sheet; the first row of a level wins. Throws a SheetError, leaving dic as it was.
    static void Read(const SheetTable& sheet);
    // The row of level clamped to 1..10; nullptr when the table lacks it.
    static const WalkUpgradeData* Find(int level);

    static void ResetForTests() { dic.clear(); }
};
