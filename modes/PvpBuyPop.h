/*
 * Declares the pop-up that confirms a starlight purchase, keeping the product on offer together
 * with the card that will carry the purchase out.
 */
#pragma once
#include <string>
#include <vector>

#include "data/MailItem.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "modes/PvpShopGoods.h"
#include "ui/Popups.h"
#include "ui/TextMeshPro_OutlineObject.h"

class PvpItemSlot;

// The question before starlight goods are bought.
class PvpBuyPop final : public Popups {
public:
    static constexpr const char* PopupName = "pvpBuyPop";

    ObjectRef<GameObject> panelBG;
    ObjectRef<Image> productImage;
    ObjectRef<TextMeshPro_OutlineObject> productText;
    ObjectRef<TextMeshPro_OutlineObject> priceText;
    ObjectRef<Image> buyButtonImage;
    // Index 0 is shown when the starlight covers the price, index 1 when it does not; the layout
    // builder also starts with index 0.
    std::vector<std::string> BtnSpriteList{"button_yellow", "button_gray"};
    PvpShopGoods currentProduct;
    // The card whose _OnClickBuy checks the balance, grants the goods and pays.
    ObjectRef<PvpItemSlot> thisSlot;
    MailItem mailitem;

    static PvpBuyPop* Get();
    static void Template(GameObject& root);

    using Popups::Show;
    // The using line above keeps the base class's Show callable, which this overload would
    // otherwise hide.
    void Show(const PvpShopGoods& product, PvpItemSlot* slot);
    void _OnClickBuyButton();
    void _OnClickCloseButton();
    void OnEnable() override;
    void Update() override;
};
