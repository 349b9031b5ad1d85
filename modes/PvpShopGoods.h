#pragma once
#include <functional>
#include <map>
#include <string>

#include "data/ItemInfoType.h"

class SheetTable;

// One starlight-shop row of the sheet "XL1_052.PvpShopList": count pieces of an item kind for a starlight price.
struct PvpShopGoods {
    static constexpr const char* SheetName = "XL1_052.PvpShopList";

    static inline std::map<std::string, PvpShopGoods> dic;
    std::string idx;
    ItemInfoType itemInfoType = ItemInfoType::None;
    int count = 0;
    int price = 0;

    // As PvpItem::SetData.
    static void SetData(const std::function<void()>& success);
    // Rows whose first cell lacks "PVPI" are passed over; the first row of an id wins; an unknown kind fails
    // the row.
    static void Read(const SheetTable& sheet);
};
