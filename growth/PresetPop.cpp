/*
 * Builds a pop-up holding a scrolling list of party cards and keeps those cards stacked from top
 * to bottom. Template assembles the object tree and leaves it inactive; Show then refreshes the
 * cards, and Update places them again from their current heights. Closing takes two steps: the
 * close button starts it on the panel, and Update hides the whole pop-up once PopupPanel reports
 * the panel closed.
 */
#include "growth/PresetPop.h"

#include <string>

#include "growth/GrowthUi.h"
#include "growth/PartyInfoObject.h"
#include "ui/PopupPanel.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/UiLayout.h"

namespace {
constexpr const char* PopupName = "presetPop";
constexpr int Presets = 5;
constexpr float PanelScale = 1.5f;

// Initialising this constant registers the template under its name before any lookup by Get; the
// value itself is not read.
[[maybe_unused]] const bool registered = PopupRegistry::Register(PopupName, PresetPop::Template);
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
    // Lays the cards out at once, so the content height already fits the refreshed cards when the
    // scroll position is set below.
    Update();
    if (isCloseSelectPanel) {
        if (ScrollRect* scroll = scrollRect.Get()) scroll->SetVerticalNormalizedPosition(1.0f);
    }
}

void PresetPop::OnEnable() {
    PopupPanel::Open(panelBG.Get(), PanelScale);
}

void PresetPop::_OnClickCloseButton() {
    PopupPanel::Close(panelBG.Get(), PanelScale);
}

void PresetPop::Update() {
    if (PopupPanel::HasClosed(*this, panelBG.Get())) {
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
        // With heights 100 and 140 the cards sit at 0 and -100, and the content becomes 240 high.
        // A card that is gone takes no room.
        rect.anchoredPosition.y = top;
        top -= live->Height();
    }
    if (content) content->sizeDelta.y = -top;
}
