#pragma once
#include <cstdint>

// One mail attachment: a mail item code, its amount and the table index it names (0 where unused).
struct MailItem {
    int32_t itemType = 0;
    int32_t itemCount = 0;
    int32_t itemIndex = 0;

    template <class V>
    void Visit(V& v) {
        v("itemType", itemType);
        v("itemCount", itemCount);
        v("itemIndex", itemIndex);
    }
};
