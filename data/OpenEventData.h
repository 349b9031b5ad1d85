#pragma once
#include <cstdint>

// The opening coin event: coins held and the next slot to buy.
struct OpenEventData {
    int32_t coinCount = 0;
    int32_t currentIndex = 0;

    template <class V>
    void Visit(V& v) {
        v("coinCount", coinCount);
        v("currentIndex", currentIndex);
    }
};
