#pragma once
#include "data/ProductData.h"

// The meat card's grant of a product row, also with the shop closed. A stand-in until the meat cards are built:
// it counts the grants and changes nothing of the save.
class ShopObject {
public:
    static inline int getRewardItemCalls = 0;

    static void GetRewardItem(const ProductData& product) {
        (void)product;
        ++getRewardItemCalls;
    }

    static void ResetForTests() { getRewardItemCalls = 0; }
};
