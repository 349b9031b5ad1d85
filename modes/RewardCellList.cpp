/*
 * Matches reward cells to items by position, filling the cells that have an item and hiding the
 * rest; items beyond the last cell are not shown.
 */
#include "modes/RewardCellList.h"

#include <cstddef>
#include <optional>

void RewardCellList::Fill(const std::vector<ObjectRef<Item_Object>>& cells, const std::vector<ItemObjectInfo>& items) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        Item_Object* cell = cells[i].Get();
        // A missing cell still uses up its position, so its item is skipped, not moved to the next
        // cell.
        if (!cell) continue;
        const bool shown = i < items.size();
        cell->gameObject().SetActive(shown);
        if (!shown) continue;
        const ItemObjectInfo& item = items[i];
        cell->InitializeObjectByReward(item.itemType, item.equipmentType, item.gradeIndex, item.itemIndex, item.value,
                                       item.isNew, std::nullopt);
    }
}
