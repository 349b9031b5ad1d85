#pragma once
#include <string_view>

#include "guide/UnlockContentType.h"

// One row of the unlock table. For now only the mapping from the sheets' unlock keys to the contents they name.
class UnlockData {
public:
    // The content an unlock key names ("skill1", "dungeon_gold", "VIP"...): an exact, case-sensitive match;
    // an empty text or a key outside the table gives None.
    static UnlockContentType GetUnlockType(std::string_view key);
};
