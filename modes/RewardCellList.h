#pragma once
#include <vector>

#include "data/ItemObjectInfo.h"
#include "engine/core/ObjectRef.h"
#include "ui/Item_Object.h"

// A row of reward cells of the dungeon screens.
class RewardCellList {
public:
    // The first cells show the items in order; the cells past the last item are hidden.
    static void Fill(const std::vector<ObjectRef<Item_Object>>& cells, const std::vector<ItemObjectInfo>& items);
};
