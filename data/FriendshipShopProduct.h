#pragma once
#include <cstdint>

// One slot of the friendship shop; a slot with productIndex below 0 has not been drawn yet.
struct FriendshipShopProduct {
    int32_t productIndex = -1;
    int32_t productType = -1;
    int32_t productValue = -1;
    int32_t productPrice = -1;
    bool isSoldout = false;

    template <class V>
    void Visit(V& v) {
        v("productIndex", productIndex);
        v("productType", productType);
        v("productValue", productValue);
        v("productPrice", productPrice);
        v("isSoldout", isSoldout);
    }
};
