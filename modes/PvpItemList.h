#pragma once
#include <string>

#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBehaviour.h"
#include "modes/PvpItem.h"
#include "ui/TextMeshPro_OutlineObject.h"

// A card of the PvP shop's item tab: name, description, meat price and icon; pressing it asks to buy.
class PvpItemList final : public UiBehaviour {
public:
    ObjectRef<TextMeshPro_OutlineObject> nametxt;
    ObjectRef<TextMeshPro_OutlineObject> valuetxt;
    ObjectRef<TextMeshPro_OutlineObject> costtxt;
    ObjectRef<Image> icon;
    PvpItem thisitem;

    static PvpItemList& Create(GameObject& parent);
    void Setup(const PvpItem& item, const std::string& sprite);
    void _OnClickSlot();
    // Spends the meat (paid first) and adds one of the item; saved locally at once.
    void _OnClickBuy();
};
