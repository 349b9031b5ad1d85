#pragma once
#include <string_view>
#include <vector>

#include "guide/UnlockContentType.h"

// What the run reports as the best stage rises: the contents that open on the way, from the unlock rows.
class UnlockReport {
public:
    // The contents whose open stage value (chapter * 100 + stage) is above after and at most best, in row order.
    static std::vector<UnlockContentType> OpenedBetween(int after, int best);
    // The content's name as the game's code spells it ("IdleGift"); "None" outside the table.
    static std::string_view Name(UnlockContentType type);
};
