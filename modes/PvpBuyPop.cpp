/*
 * Asks for confirmation before a starlight purchase and leaves the purchase itself to the card
 * that opened it. Show fills the panel for one product and remembers the card; the buy button
 * starts closing the panel and then calls the card's _OnClickBuy. Closing takes two steps: the
 * button handlers start it through PopupPanel, and Update hides the pop-up once PopupPanel reports
 * it closed.
 */
#include "modes/PvpBuyPop.h"

#include "data/Data.h"
#include "growth/GrowthUi.h"
#include "modes/PvpBuyLayout.h"
#include "modes/PvpItemSlot.h"
#include "ui/ItemInfoPop.h"
#include "ui/PopupPanel.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/UiLayout.h"

namespace {
constexpr int PopupSortOrder = 50;
constexpr float PanelScale = 1.0f;

// Runs during static initialization and ties the name to the builder that Get relies on; the flag
// exists only for this side effect.
[[maybe_unused]] const bool registered = PopupRegistry::Register(PvpBuyPop::PopupName, PvpBuyPop::Template);
}  // namespace

PvpBuyPop* PvpBuyPop::Get() {
    PopupRef* registry = PopupRef::inst();
    return registry ? registry->Get<PvpBuyPop>(PopupName) : nullptr;
}

void PvpBuyPop::Template(GameObject& root) {
    BuildPvpBuyLayout<PvpBuyPop>(root);
}

void PvpBuyPop::Show(const PvpShopGoods& product, PvpItemSlot* slot) {
    Popups::Show(PopupSortOrder);
    currentProduct = product;
    thisSlot = slot;
    mailitem = ItemInfoPop::GetMailItem(product.itemInfoType);
    // GetMailItem is given only the type, so the product's amount is set afterwards.
    mailitem.itemCount = product.count;
    if (Image* picture = productImage.Get()) picture->sprite = "item_" + ItemInfoTypeName(product.itemInfoType);
    if (auto* text = productText.Get()) text->SetText(std::to_string(product.count));
    if (auto* text = priceText.Get()) text->SetText(std::to_string(product.price));
    // The colour is only a hint, since the button stays pressable and the card checks the balance
    // again. With a price of 300, a balance of 300 gives yellow (index 0) and 299 gives gray
    // (index 1).
    if (Image* button = buyButtonImage.Get())
        button->sprite = BtnSpriteList[Data::pbData.newUserInfo.starlight < product.price ? 1 : 0];
}

void PvpBuyPop::OnEnable() {
    PopupPanel::Open(panelBG.Get(), PanelScale);
}

void PvpBuyPop::Update() {
    if (PopupPanel::HasClosed(*this, panelBG.Get())) Hide();
}

void PvpBuyPop::_OnClickCloseButton() {
    PopupPanel::Close(panelBG.Get(), PanelScale);
}

// The card may be gone by the time of the press, in which case the panel just closes.
void PvpBuyPop::_OnClickBuyButton() {
    _OnClickCloseButton();
    if (PvpItemSlot* card = thisSlot.Get()) card->_OnClickBuy();
}
