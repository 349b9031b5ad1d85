#pragma once
#include <cstdint>

// One offer row of the friendship-point shop: product kind (0 summon tickets, 1 mini-game tickets, 2 gold), the
// ticket kind, the gold amount, the weight in percent and the price in friendship points.
struct FriendshipShopProbabilityInfo {
    int32_t productIndex = 0;
    int32_t productType = 0;
    int32_t productValue = 0;
    int32_t productProbability = 0;
    int32_t defaultPrice = 0;
};
