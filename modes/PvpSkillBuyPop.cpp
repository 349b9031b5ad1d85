/*
 * Asks the player to confirm a PvP item purchase. Show fills the popup from the product and
 * remembers the card that opened it; the buy button closes the panel and passes the purchase back
 * to that card. Closing takes two steps: Close acts on the panel, and Update hides the popup once
 * the panel reports that it has closed.
 */
#include "modes/PvpSkillBuyPop.h"

#include "data/Data.h"
#include "growth/GrowthUi.h"
#include "modes/PvpBuyLayout.h"
#include "modes/PvpItemList.h"
#include "ui/PopupPanel.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/UiLayout.h"

namespace {
constexpr int PopupSortOrder = 50;
constexpr float PanelScale = 1.0f;

// The initializer runs the registration at program start, so the popup can be found by name
// without any explicit setup call.
[[maybe_unused]] const bool registered = PopupRegistry::Register(PvpSkillBuyPop::PopupName, PvpSkillBuyPop::Template);
}  // namespace

PvpSkillBuyPop* PvpSkillBuyPop::Get() {
    PopupRef* registry = PopupRef::inst();
    return registry ? registry->Get<PvpSkillBuyPop>(PopupName) : nullptr;
}

void PvpSkillBuyPop::Template(GameObject& root) {
    BuildPvpBuyLayout<PvpSkillBuyPop>(root);
}

void PvpSkillBuyPop::Show(const PvpItem& product, PvpItemList* slot, const std::string& sprite) {
    Popups::Show(PopupSortOrder);
    currentProduct = product;
    thisSlot = slot;
    if (Image* picture = productImage.Get()) picture->sprite = sprite;
    if (auto* text = productText.Get()) text->SetText(GrowthUi::Tr(product.name));
    if (auto* text = priceText.Get()) text->SetText(std::to_string(product.cost));
    // A balance equal to the cost is enough: 30 against a cost of 30 picks sprite 0, 29 picks
    // sprite 1. Only the picture changes here; the click handler does not look at the balance.
    if (Image* button = buyButtonImage.Get())
        button->sprite = BtnSpriteList[Data::pbData.newUserInfo.Diamond() < product.cost ? 1 : 0];
}

void PvpSkillBuyPop::OnEnable() {
    PopupPanel::Open(panelBG.Get(), PanelScale);
}

void PvpSkillBuyPop::Update() {
    if (PopupPanel::HasClosed(*this, panelBG.Get())) Hide();
}

void PvpSkillBuyPop::_OnClickCloseButton() {
    PopupPanel::Close(panelBG.Get(), PanelScale);
}

void PvpSkillBuyPop::_OnClickBuyButton() {
    _OnClickCloseButton();
    // If the card is gone by now, the popup just closes and nothing is bought.
    if (PvpItemList* card = thisSlot.Get()) card->_OnClickBuy();
}
