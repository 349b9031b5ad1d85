#include "modes/PvpSkillBuyPop.h"

#include "data/Data.h"
#include "growth/GrowthUi.h"
#include "modes/PvpBuyLayout.h"
#include "modes/PvpItemList.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"
#include "ui/Uianimation_contorller.h"

namespace {
constexpr int PopupSortOrder = 50;
constexpr float PanelScale = 1.0f;

[[maybe_unused]] const bool registered = PopupRegistry::Register(PvpSkillBuyPop::PopupName, PvpSkillBuyPop::Template);

Uianimation_contorller* Animations() {
    UIManager* root = UIManager::Instance();
    return root ? root->animation_contorller.Get() : nullptr;
}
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
    if (Image* button = buyButtonImage.Get())
        button->sprite = BtnSpriteList[Data::pbData.newUserInfo.Diamond() < product.cost ? 1 : 0];
}

void PvpSkillBuyPop::OnEnable() {
    GameObject* panel = panelBG.Get();
    if (!panel) return;
    panel->SetActive(true);
    if (Uianimation_contorller* animations = Animations())
        animations->Play_Panel_animation(&RectTransform::Of(*panel), PanelScale);
}

void PvpSkillBuyPop::Update() {
    const GameObject* panel = panelBG.Get();
    if (panel && !panel->activeInHierarchy() && gameObject().activeSelf() && state == PopupState::Show) Hide();
}

void PvpSkillBuyPop::_OnClickCloseButton() {
    GameObject* panel = panelBG.Get();
    Uianimation_contorller* animations = Animations();
    if (panel && animations) {
        animations->Play_Panel_Exit_animation(&RectTransform::Of(*panel), PanelScale);
    } else if (panel) {
        panel->SetActive(false);
    }
}

void PvpSkillBuyPop::_OnClickBuyButton() {
    _OnClickCloseButton();
    if (PvpItemList* card = thisSlot.Get()) card->_OnClickBuy();
}
