#pragma once
#include <cstdint>
#include <vector>

#include "data/ItemObjectInfo.h"
#include "data/ItemRoute.h"

// The currencies the coin event and the play-time rewards pay straight into the player record, each with its item
// log: 0 gold (not logged), 1 free diamonds, 6 summon tickets, 8 dungeon tickets, 10 shovels.
class EventCurrencyGrant {
public:
    // Pays value of itemType (ticket kind index) and posts its item log on route; false, and nothing paid or
    // logged, for a type outside the five.
    static bool Pay(int32_t itemType, int32_t index, int64_t value, ItemRoute route);
};
