#pragma once
#include <functional>
#include <map>
#include <string>

class SheetTable;

// One PvP item of the sheet "XL1_053.PvpItemList": below index 1000 a buff item, from 1000 a debuff item. Bought
// with meat, owned as counts in the save, one of each kind taken into a match.
struct PvpItem {
    static constexpr const char* SheetName = "XL1_053.PvpItemList";

    static inline std::map<int, PvpItem> dic;
    int idx = 0;
    std::string name;
    std::string description;
    int cost = 0;
    std::string spritename;

    // Loads the table from the sheet store, then success. A missing or unreadable sheet shows the start-up's
    // network message with a retry instead (TableStep).
    static void SetData(const std::function<void()>& success);
    // Rows whose first cell is empty are passed over; the first row of an index wins.
    static void Read(const SheetTable& sheet);
    static const PvpItem* Find(int idx);
    static bool IsDebuff(int idx) { return idx >= 1000; }
};
