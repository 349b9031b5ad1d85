#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "data/ItemInfoType.h"
#include "data/tables/SheetTable.h"

// The title and description of an item kind that the unit tables do not describe (tickets, currencies, boxes,
// special goods), as English translation keys, from the item information sheet. Main thread only.
struct ItemInfoData {
    ItemInfoType type = ItemInfoType::None;
    std::string titleEn;
    std::string infoEn;

    // One row per kind; filled once at start-up.
    static inline std::map<ItemInfoType, ItemInfoData> dic;

    static constexpr const char* ItemInfoSheet = "XL1_044.ItemInfo";

    // The start routine's step: reads the sheet into dic and then runs Success. A missing sheet or a bad row
    // leaves Success unrun and goes to the table step's failure message, whose retry reads again.
    static void Setup(std::function<void()> Success);
    // By header ("idx" the kind's member name, "name", "info"), every row of more than one cell. A kind met again
    // keeps its first row; dic is not cleared.
    static void Read(const SheetTable& sheet);

    // The row of a kind; nothing when the sheet has none (the unit kinds and None never have one).
    static const ItemInfoData* Find(ItemInfoType type);
    // The kind named exactly so, or nothing.
    static std::optional<ItemInfoType> ParseType(std::string_view name);
    // The kinds whose texts come from this sheet: every kind but None and the six unit kinds.
    static bool IsSheetType(ItemInfoType type);

    static void ResetForTests();
};
