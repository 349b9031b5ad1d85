#pragma once
#include "engine/core/ObjectRef.h"
#include "shop/ShopConfirmPop.h"

class FriendshipShopProductSlot;
class Image;
class TextMeshPro_OutlineObject;

// The friendship shop's buy confirmation: the offer's picture, quantity and price in hearts, and the buy button.
class FriendshipBuyPop final : public ShopConfirmPop {
public:
    static constexpr const char* PopupName = "friendshipBuyPop";

    ObjectRef<Image> diamondImage;
    ObjectRef<TextMeshPro_OutlineObject> productText;
    ObjectRef<TextMeshPro_OutlineObject> priceText;
    ObjectRef<FriendshipShopProductSlot> currentProduct;

    static FriendshipBuyPop* Get();
    static void Template(GameObject& root);

    using Popups::Show;
    // Shows the pop-up for slot and keeps the slot.
    void Show(FriendshipShopProductSlot& slot);
    // Closes, then buys the kept slot.
    void _OnClickBuyButton();
};
