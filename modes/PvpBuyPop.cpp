#include "modes/PvpBuyPop.h"

#include "data/Data.h"
#include "growth/GrowthUi.h"
#include "modes/PvpBuyLayout.h"
#include "modes/PvpItemSlot.h"
#include "ui/ItemInfoPop.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"
#include "ui/Uianimation_contorller.h"

namespace {
constexpr int PopupSortOrder = 50;
constexpr float PanelScale = 1.0f;

[[maybe_unused]] const bool registered = PopupRegistry::Register(PvpBuyPop::PopupName, PvpBuyPop::Template);

Uianimation_contorller* Animations() {
    UIManager* root = UIManager::Instance();
    return root ? root->animation_contorller.Get() : nullptr;
}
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
    mailitem.itemCount = product.count;
    if (Image* picture = productImage.Get()) picture->sprite = "item_" + ItemInfoTypeName(product.itemInfoType);
    if (auto* text = productText.Get()) text->SetText(std::to_string(product.count));
    if (auto* text = priceText.Get()) text->SetText(std::to_string(product.price));
    if (Image* button = buyButtonImage.Get())
        button->sprite = BtnSpriteList[Data::pbData.newUserInfo.starlight < product.price ? 1 : 0];
}

void PvpBuyPop::OnEnable() {
    GameObject* panel = panelBG.Get();
    if (!panel) return;
    panel->SetActive(true);
    if (Uianimation_contorller* animations = Animations())
        animations->Play_Panel_animation(&RectTransform::Of(*panel), PanelScale);
}

void PvpBuyPop::Update() {
    const GameObject* panel = panelBG.Get();
    if (panel && !panel->activeInHierarchy() && gameObject().activeSelf() && state == PopupState::Show) Hide();
}

void PvpBuyPop::_OnClickCloseButton() {
    GameObject* panel = panelBG.Get();
    Uianimation_contorller* animations = Animations();
    if (panel && animations) {
        animations->Play_Panel_Exit_animation(&RectTransform::Of(*panel), PanelScale);
    } else if (panel) {
        panel->SetActive(false);
    }
}

void PvpBuyPop::_OnClickBuyButton() {
    _OnClickCloseButton();
    if (PvpItemSlot* card = thisSlot.Get()) card->_OnClickBuy();
}
