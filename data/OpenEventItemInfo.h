#pragma once
#include <cstdint>

#include "data/ItemInfoType.h"

// One reward slot of the opening coin event.
struct OpenEventItemInfo {
    // 0 gold, 1 diamonds, 6 summon tickets, 8 dungeon tickets, 10 shovels.
    int32_t itemType = 0;
    // The ticket kind of ticket rewards.
    int32_t itemIndex = 0;
    int32_t itemValue = 0;
    // As written in the sheet; the pop-up takes slots by list position.
    int32_t slotIndex = 0;
    // What the item-information button shows.
    ItemInfoType itemInfoType = ItemInfoType::None;
};
