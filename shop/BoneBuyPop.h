#pragma once
#include "engine/core/ObjectRef.h"
#include "shop/ShopConfirmPop.h"

class BoneShopProductSlot;
class Image;
class TextMeshPro_OutlineObject;

// The bone shop's buy confirmation: the offer's picture, amount and price, and the buy button.
class BoneBuyPop final : public ShopConfirmPop {
public:
    static constexpr const char* PopupName = "boneBuyPop";

    ObjectRef<Image> diamondImage;
    ObjectRef<Image> productImage;
    ObjectRef<Image> productGradeImage;
    ObjectRef<TextMeshPro_OutlineObject> productText;
    ObjectRef<TextMeshPro_OutlineObject> priceText;
    ObjectRef<Image> productExpImage;
    ObjectRef<BoneShopProductSlot> currentProduct;

    // The pop-up of the game scene's registry, created on first use.
    static BoneBuyPop* Get();
    static void Template(GameObject& root);

    using Popups::Show;
    // Shows the pop-up for slot and keeps the slot.
    void Show(BoneShopProductSlot& slot);
    // Closes, then buys the kept slot.
    void _OnClickBuyButton();
};
