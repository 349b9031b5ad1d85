#pragma once
#include <optional>

#include "data/ItemObjectInfo.h"
#include "data/MailItem.h"

// The mail list. Until it is built, only the reward pop-up's entry for one attachment: its kind, index and count.
class MailList {
public:
    static ItemObjectInfo MakeItemObject(const MailItem& item) {
        return ItemObjectInfo(item.itemType, 0, 0, item.itemIndex, item.itemCount, false, std::nullopt);
    }
};
