#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "growth/GrowthUi.h"
#include "ui/Popups.h"
#include "ui/UiLayout.h"

// The one layout of the PvP shop's buy pop-ups (an item or a skill): the panel with the product's picture, name and
// price, the buy button and the close button, bound to the pop-up's own _OnClickBuyButton and _OnClickCloseButton.
template <class Pop>
void BuildPvpBuyLayout(GameObject& root) {
    using namespace GrowthUi;
    Pop& pop = root.AddComponent<Pop>();
    UiLayout::Stretch(pop.rectTransform());
    Popups::AddEmptyBack(pop);
    GameObject& panel = Picture("panelBG", root, "popup_box", "PvpBuy.panel").gameObject();
    pop.panelBG = &panel;
    const ObjectRef<Pop> self(&pop);
    pop.productImage = &Picture("productImage", panel, "", "PvpBuy.picture", false);
    pop.productText = &Label("productText", panel, "PvpBuy.product");
    pop.priceText = &Label("priceText", panel, "PvpBuy.price");
    Button& buy = TapButton("buyButton", panel, pop.BtnSpriteList[0], "PvpBuy.buy", [self] {
        if (Pop* live = self.Get()) live->_OnClickBuyButton();
    });
    Label("buyLabel", buy.gameObject(), "PvpBuy.buyLabel", "Buy");
    pop.buyButtonImage = buy.gameObject().GetComponent<Image>();
    TapButton("closeButton", panel, "close_button", "PvpBuy.close", [self] {
        if (Pop* live = self.Get()) live->_OnClickCloseButton();
    });
    root.SetActive(false);
}
