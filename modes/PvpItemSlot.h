#pragma once
#include <string>

#include "data/ItemInfoType.h"
#include "data/MailItem.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBehaviour.h"
#include "modes/PvpShopGoods.h"
#include "ui/TextMeshPro_OutlineObject.h"

// A card of the PvP shop's starlight tab: what it sells, how many and the starlight price.
class PvpItemSlot final : public UiBehaviour {
public:
    ObjectRef<TextMeshPro_OutlineObject> nameText;
    ObjectRef<TextMeshPro_OutlineObject> valueText;
    ObjectRef<TextMeshPro_OutlineObject> countText;
    ObjectRef<Image> icon;
    PvpShopGoods thisitem;
    MailItem mailitem;
    std::string idx;
    ItemInfoType itemInfoType = ItemInfoType::None;

    static PvpItemSlot& Create(GameObject& parent);
    void Setup(const PvpShopGoods& goods);
    void _OnClickSlot();
    // Grants the goods as a mail attachment, shows them in the reward pop-up and spends the starlight; saved
    // locally at once.
    void _OnClickBuy();
};
