#pragma once
#include <optional>
#include <utility>

#include "data/DBManager.h"

// Sort key of an owned puppy or mate record: its row's display order. A record whose id names no row of the
// unit table goes after all others.
inline std::pair<bool, int> UnitOrderKey(const DBManager& store, int index) {
    const std::optional<int> order = store.GetUnitOrderIndex(index);
    return {!order.has_value(), order.value_or(0)};
}
