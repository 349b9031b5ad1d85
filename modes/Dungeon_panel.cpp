/*
 * Builds the dungeon tab as a tree of objects and switches between its two views, the dungeon list
 * and the mini-game menu. Template wires the tree once and leaves it inactive; SetVisiblePanel
 * then activates it and has the rows refreshed. topBtns and showViews run in parallel, so one
 * index names both a button and the view it opens. Labels gathered in trList during building are
 * matched to translation entries when the panel is enabled, and later enables reuse those matches.
 */
#include "modes/Dungeon_panel.h"

#include <string>

#include "data/LanguageManager.h"
#include "growth/GrowthUi.h"
#include "guide/UnlockContentType.h"
#include "guide/UnlockLine.h"
#include "minigames/RambleMenu.h"
#include "modes/DungeonKind.h"
#include "modes/Dungeon_object.h"
#include "ui/MainCanvasRef.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/Popups.h"
#include "ui/UiLayout.h"

namespace {
constexpr int PresetSortOrder = 50;
}  // namespace

// The cached reference answers once OnAttach has run; before that the canvas holder is asked for
// the panel. The result is null without a holder, so callers check it.
Dungeon_panel* Dungeon_panel::Instance() {
    if (Dungeon_panel* live = instance.Get()) return live;
    MainCanvasRef* holder = MainCanvasRef::instance();
    GameObject* panel = holder ? holder->dungeon_panel() : nullptr;
    return panel ? panel->GetComponent<Dungeon_panel>() : nullptr;
}

void Dungeon_panel::OnAttach() {
    Behaviour::OnAttach();
    instance = this;
}

// The component is added before the children because the button callbacks refer back to it.
void Dungeon_panel::Template(GameObject& root) {
    using namespace GrowthUi;
    root.name = "dungeon_panel";
    Dungeon_panel& panel = root.AddComponent<Dungeon_panel>();
    UiLayout::Place(RectTransform::Of(root), "Dungeon_panel.panel");
    root.AddComponent<Image>().sprite = "dungeon_bg";
    const char* const views[] = {"Dungeon", "Ramble"};
    for (int i = 0; i < 2; ++i) {
        Button& top =
            TapButton("topBtn" + std::to_string(i), root, "tab_button", "Dungeon_panel.topBtn" + std::to_string(i),
                      [self = ObjectRef<Dungeon_panel>(&panel), i] {
                          if (Dungeon_panel* live = self.Get()) live->_OnClickTopBtn(i);
                      });
        TextMeshPro_OutlineObject& label = Label("label", top.gameObject(), "Dungeon_panel.topLabel", views[i]);
        // The label still holds its source text here, which TranslateText later uses as the lookup
        // key.
        panel.trList.emplace_back(label.text.Get());
        panel.topBtns.emplace_back(&top);
    }
    panel.topBtnsImg = &Picture("topBtnsImg", root, "tab_highlight", "Dungeon_panel.topHighlight", false);
    GameObject& list = Node("listPanel", root, "Dungeon_panel.view");
    panel.listPanel = &list;
    // Pushed before rambleView so that the list is view 0, matching the order of the views array.
    panel.showViews.emplace_back(&list);
    for (int i = 0; i < DungeonKind::Count; ++i) {
        Dungeon_object& row = Dungeon_object::Create(list, i);
        panel.dungeonObjectList.emplace_back(&row);
        if (row.titleText) panel.trList.emplace_back(row.titleText->text.Get());
    }
    GameObject& rambleView = Node("rambleView", root, "Dungeon_panel.view");
    panel.showViews.emplace_back(&rambleView);
    panel.rambleMenu = &RambleMenu::Create(rambleView);
    Button& preset = TapButton("presetButton", root, "preset_button", "Dungeon_panel.presetButton",
                               [self = ObjectRef<Dungeon_panel>(&panel)] {
                                   if (Dungeon_panel* hub = self.Get()) hub->_OnClickPresetButton();
                               });
    panel.trList.emplace_back(Label("label", preset.gameObject(), "Dungeon_panel.presetLabel", "Preset").text.Get());
    // Has to follow the buttons and views: an index past the end of topBtns is rejected, and
    // ShowView can only hide views already listed.
    panel._OnClickTopBtn(0);
    root.SetActive(false);
}

// A panel without this component is still switched, but nothing in it is refreshed.
void Dungeon_panel::SetVisible(GameObject& panel, int toggle) {
    if (Dungeon_panel* hub = panel.GetComponent<Dungeon_panel>()) {
        hub->SetVisiblePanel(toggle);
    } else {
        panel.SetActive(toggle == 1);
    }
}

void Dungeon_panel::SetVisiblePanel(int toggle) {
    if (toggle == 1) {
        gameObject().SetActive(true);
        InitializePanel();
    } else {
        gameObject().SetActive(false);
    }
}

void Dungeon_panel::OnEnable() {
    MainCanvasRef* holder = MainCanvasRef::instance();
    if (GameObject* middle = holder ? holder->middleParent.Get() : nullptr; middle && gameObject().parent() != middle)
        gameObject().SetParent(middle, false);
    TranslateText();
}

// Runs on each open, so a tab left on the mini-game view comes back on the list.
void Dungeon_panel::InitializePanel() {
    // The list is view 0 itself: opening the tab shows it alone.
    ShowView(0);
    for (const ObjectRef<Dungeon_object>& row : dungeonObjectList) {
        if (Dungeon_object* live = row.Get()) live->IntializeObject();
    }
}

void Dungeon_panel::_OnClickTopBtn(int index) {
    if (index < 0 || index >= static_cast<int>(topBtns.size())) return;
    ShowView(index);
    // Done only for a tap on a top button. InitializePanel goes through ShowView directly and
    // leaves these lines alone.
    for (UnlockContentType type : {UnlockContentType::ConcenGame, UnlockContentType::Ramble,
                                   UnlockContentType::RecruitGame, UnlockContentType::SkillGame})
        UnlockLine::CloseLine.Invoke(type);
}

// With two buttons, 0 and 1 pass, while -1 and 2 return with the current view untouched. A missing
// highlight or button skips only the move; the views still switch.
void Dungeon_panel::ShowView(int index) {
    if (index < 0 || index >= static_cast<int>(topBtns.size())) return;
    if (Image* highlight = topBtnsImg.Get(); highlight && topBtns[static_cast<std::size_t>(index)])
        highlight->rectTransform().anchoredPosition.x =
            topBtns[static_cast<std::size_t>(index)]->rectTransform().anchoredPosition.x;
    for (std::size_t i = 0; i < showViews.size(); ++i) {
        if (GameObject* view = showViews[i].Get()) view->SetActive(static_cast<int>(i) == index);
    }
}

void Dungeon_panel::_OnClickPresetButton() {
    PopupRef* registry = PopupRef::inst();
    if (!registry || !PopupRegistry::Find("presetPop")) return;
    if (Popups* presets = registry->GetPopup("presetPop")) presets->Show(PresetSortOrder);
}

// Matching by text works only while a label shows its source text, so the entry's index is kept
// for later passes. If no label matched, the list stays empty and the next enable searches again.
void Dungeon_panel::TranslateText() {
    if (textComponentsList.empty()) {
        for (const ObjectRef<RichText>& ref : trList) {
            RichText* text = ref.Get();
            if (!text) continue;
            // A label without an entry is left out and keeps its text as built.
            if (const TranslateData* entry = LanguageManager::GetTrData(text->text))
                textComponentsList.push_back({entry->index, nullptr, text});
        }
    }
    for (const TextComponents& entry : textComponentsList) {
        if (RichText* text = entry.textmesh.Get()) text->text = LanguageManager::GetTranslate(entry.index);
    }
    // Drops entries whose label no longer exists. Entries made here have a null text member, so
    // textmesh alone decides.
    std::erase_if(textComponentsList, [](const TextComponents& entry) { return !entry.text && !entry.textmesh; });
}
