#include "growth/PresetPop.h"

#include <string>

#include "growth/GrowthUi.h"
#include "growth/PartyInfoObject.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/UIManager.h"
#include "ui/UiLayout.h"
#include "ui/Uianimation_contorller.h"

namespace {
constexpr const char* PopupName = "presetPop";
constexpr int Presets = 5;
constexpr float PanelScale = 1.5f;

[[maybe_unused]] const bool registered = PopupRegistry::Register(PopupName, PresetPop::Template);

Uianimation_contorller* Animations() {
    UIManager* root = UIManager::Instance();
    return root ? root->animation_contorller.Get() : nullptr;
}
}  // namespace

PresetPop* PresetPop::Get() {
    PopupRef* registry = PopupRef::inst();
    return registry ? registry->Get<PresetPop>(PopupName) : nullptr;
}

void PresetPop::Template(GameObject& root) {
    using namespace GrowthUi;
    PresetPop& pop = root.AddComponent<PresetPop>();
    UiLayout::Stretch(pop.rectTransform());
    AddEmptyBack(pop);
    GameObject& panel = Picture("panelBG", root, "popup_box", "Preset.panel").gameObject();
    pop.panelBG = &panel;
    Label("title", panel, "Preset.title", "Preset");
    TapButton("closeButton", panel, "close_button", "Preset.close", [self = ObjectRef<PresetPop>(&pop)] {
        if (PresetPop* live = self.Get()) live->_OnClickCloseButton();
    });
    ScrollRect& scroll = ScrollGrid("scrollRect", panel, "Preset.scroll");
    pop.scrollRect = &scroll;
    GameObject& content = scroll.content.Get()->gameObject();
    for (int i = 0; i < Presets; ++i) pop.slotList.emplace_back(&PartyInfoObject::Create(content, i));
    root.SetActive(false);
}

void PresetPop::Show(int sortOrder) {
    Popups::Show(sortOrder);
    InitializePanel(true);
}

void PresetPop::InitializePanel(bool isCloseSelectPanel) {
    for (auto& card : slotList) {
        if (PartyInfoObject* live = card.Get()) live->InitPanel(isCloseSelectPanel);
    }
    Update();
    if (isCloseSelectPanel) {
        if (ScrollRect* scroll = scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
    }
}

void PresetPop::OnEnable() {
    GameObject* panel = panelBG.Get();
    if (!panel) return;
    panel->SetActive(true);
    if (Uianimation_contorller* animations = Animations())
        animations->Play_Panel_animation(&RectTransform::Of(*panel), PanelScale);
}

void PresetPop::_OnClickCloseButton() {
    GameObject* panel = panelBG.Get();
    Uianimation_contorller* animations = Animations();
    if (panel && animations) {
        animations->Play_Panel_Exit_animation(&RectTransform::Of(*panel), PanelScale);
    } else if (panel) {
        panel->SetActive(false);
    }
}

void PresetPop::Update() {
    const GameObject* panel = panelBG.Get();
    if (panel && !panel->activeInHierarchy() && gameObject().activeSelf() && state == PopupState::Show) {
        Hide();
        return;
    }
    ScrollRect* scroll = scrollRect.Get();
    RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    float top = 0.0f;
    for (auto& card : slotList) {
        PartyInfoObject* live = card.Get();
        if (!live) continue;
        RectTransform& rect = live->rectTransform();
        rect.anchorMin = {0.5f, 1.0f};
        rect.anchorMax = {0.5f, 1.0f};
        rect.pivot = {0.5f, 1.0f};
        rect.anchoredPosition.y = top;
        top -= live->Height();
    }
    if (content) content->sizeDelta.y = -top;
}
