#pragma once
#include <string>

#include "data/ItemInfoType.h"
#include "data/MailItem.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBehaviour.h"

// The small info button next to a reward, mail attachment, shop good or event item: carries the item information
// type and index and opens the item information pop-up.
class ItemInfoButton final : public UiBehaviour {
public:
    ItemInfoType type = ItemInfoType::None;
    // Its sprite becomes the pop-up's icon.
    ObjectRef<Image> icon;
    std::string idxStr;
    // The unit's table identifier for the unit types.
    int idxInt = 0;

    // Shops, monthly attendance and events; idxInt stays as it was.
    void Setup(ItemInfoType itemType, const std::string& idx);
    // Mail screens: the type from the mail item with idx -1, idxInt = idx.
    void Setup(const MailItem& item, int idx);
    void _OnClick();
};
