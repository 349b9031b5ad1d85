/*
 * Builds an item log entry, turning its kind and route into text at construction.
 */
#include "data/ItemLogData.h"

#include "data/CurrentUserId.h"

ItemLogData::ItemLogData(ItemInfoType type, int64_t count, ItemRoute route, const std::optional<std::string>& itemindex)
    : uuid(CurrentUserId::Get()),
      type(type),
      count(count),
      itemtype(ItemInfoTypeName(type) + itemindex.value_or("")),
      route(ItemRouteName(route)) {}
