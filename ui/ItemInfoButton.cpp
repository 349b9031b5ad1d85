/*
 * Opens the item info pop-up for the item that a button stands for. One of the Setup overloads
 * stores the type and index first, and _OnClick later passes them on with a picture.
 */
#include "ui/ItemInfoButton.h"

#include "data/DBManager.h"
#include "ui/ItemInfoPop.h"
#include "ui/ItemSprites.h"
#include "ui/PopupRef.h"

void ItemInfoButton::Setup(ItemInfoType itemType, const std::string& idx) {
    type = itemType;
    idxStr = idx;
}

void ItemInfoButton::Setup(const MailItem& item, int idx) {
    type = ItemInfoPop::GetItemInfoType(item, -1);
    idxInt = idx;
}

void ItemInfoButton::_OnClick() {
    // A button with type None ignores taps.
    if (type == ItemInfoType::None) return;
    PopupRef* registry = PopupRef::inst();
    ItemInfoPop* pop = registry ? registry->Get<ItemInfoPop>("itemInfoPop") : nullptr;
    if (!pop) return;
    const Image* iconImage = icon.Get();
    const std::string iconSprite = iconImage ? iconImage->sprite : std::string();
    if (type == ItemInfoType::Puppy) {
        // The pop-up shows the puppy's own picture, not the button's icon.
        const DBManager* store = DBManager::Instance();
        // Without the database the unit index itself serves as the picture position.
        const int position = store ? store->GetConvertUnitIndex(idxInt) : idxInt;
        pop->Setup(type, ItemSprites::Puppy(position), idxInt);
    } else if (ItemInfoPop::IsUnitType(type)) {
        pop->Setup(type, iconSprite, idxInt);
    } else {
        // Other types carry no unit, so -1 is passed as the index.
        pop->Setup(type, iconSprite, -1);
    }
}
