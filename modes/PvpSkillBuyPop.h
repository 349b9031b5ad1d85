/*
 * Declares the purchase popup: references to its widgets, a copy of the offered product and a
 * reference to the card that carries out the purchase.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "modes/PvpItem.h"
#include "ui/Popups.h"
#include "ui/TextMeshPro_OutlineObject.h"

class PvpItemList;

// The question before a PvP item is bought for meat.
class PvpSkillBuyPop final : public Popups {
public:
    // Key for both registration and lookup, so the two cannot drift apart.
    static constexpr const char* PopupName = "pvpSkillBuyPop";

    ObjectRef<GameObject> panelBG;
    ObjectRef<Image> productImage;
    ObjectRef<TextMeshPro_OutlineObject> productText;
    ObjectRef<TextMeshPro_OutlineObject> priceText;
    ObjectRef<Image> buyButtonImage;
    // 0 affordable, 1 not.
    std::vector<std::string> BtnSpriteList{"button_yellow", "button_gray"};
    PvpItem currentProduct;
    // The card may be destroyed while the popup is open, so it is checked before use.
    ObjectRef<PvpItemList> thisSlot;

    static PvpSkillBuyPop* Get();
    static void Template(GameObject& root);

    using Popups::Show;
    // Declaring this overload would hide the base class's Show, hence the using-declaration above
    // it.
    void Show(const PvpItem& product, PvpItemList* slot, const std::string& sprite);
    void _OnClickBuyButton();
    void _OnClickCloseButton();
    void OnEnable() override;
    void Update() override;
};
