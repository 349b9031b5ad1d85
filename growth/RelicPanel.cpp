/*
 * Builds a bottom tab with a row of buttons that switch between the library's panels, and keeps
 * its height tied to the canvas. Template registers under a name, and _OnClickRelic toggles the
 * tab through LibraryBar by that same name. The other buttons go straight to LibraryBar, apart
 * from the goods button, which toggles the pop-up of RelicPop. Update resizes the body when the
 * canvas height has changed.
 */
#include "growth/RelicPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "growth/GrowthUi.h"
#include "growth/LibraryBar.h"
#include "growth/RelicPop.h"
#include "ui/MainCanvasRef.h"
#include "ui/PopupRegistry.h"
#include "ui/UiLayout.h"

namespace {
constexpr const char* PopupName = "relicPanel";

[[maybe_unused]] const bool registered = PopupRegistry::Register(PopupName, RelicPanel::Template);

// Action is a captureless lambda that receives the panel, so the check that the panel still exists
// is written once here for all buttons. The layout key comes from the button's name: "mateButton"
// is placed by "RelicPanel.mateButton".
template <typename Action>
void AddButton(const char* name, GameObject& parent, const char* label, RelicPanel& panel, Action action) {
    GrowthUi::CaptionButton(name, parent, "library_tab", std::string("RelicPanel.") + name, label)
        .onClick.AddListener([self = ObjectRef<RelicPanel>(&panel), action] {
            if (RelicPanel* shown = self.Get()) action(*shown);
        });
}
}  // namespace

void RelicPanel::Template(GameObject& root) {
    RelicPanel& panel = root.AddComponent<RelicPanel>();
    panel.type = PopupType::BottomPopup;
    UiLayout::Place(panel.rectTransform(), "RelicPanel.root");
    GameObject& body = GameObject::Create("panelRect", &root);
    Image& background = body.AddComponent<Image>();
    background.sprite = "library_background";
    UiLayout::Place(background.rectTransform(), "RelicPanel.panelRect");
    panel.panelRect = &background.rectTransform();
    AddButton("puppyButton", body, "Puppy", panel, [](RelicPanel& p) { p._OnClickPuppy(); });
    AddButton("equipButton", body, "Equipment", panel, [](RelicPanel& p) { p._OnClickEquip(); });
    AddButton("skillButton", body, "Skill", panel, [](RelicPanel& p) { p._OnClickSkill(); });
    AddButton("mateButton", body, "Mate", panel, [](RelicPanel& p) { p._OnClickMate(); });
    // The toggle is static and works by name, so the panel argument is not needed.
    AddButton("relicButton", body, "Relic", panel, [](RelicPanel&) { _OnClickRelic(); });
    // The stock of relic goods opens from the tab.
    AddButton("relicPopButton", body, "Relic Goods", panel, [](RelicPanel&) { RelicPop::_OnClickRelic(); });
    // Left inactive after building, so it appears only when shown.
    root.SetActive(false);
}

void RelicPanel::_OnClickRelic() {
    LibraryBar::TogglePop(PopupName, LibraryBarIndex, false);
}

void RelicPanel::Show(int sortOrder) {
    Popups::Show(sortOrder);
    MainCanvasRef* holder = MainCanvasRef::instance();
    // Moves the tab after the base class has shown it; without a canvas holder or its middle
    // layer, the tab stays under its present parent.
    if (GameObject* middle = holder ? holder->middleParent.Get() : nullptr) gameObject().SetParent(middle, false);
}

void RelicPanel::_OnClickSkill() {
    LibraryBar::Skill();
}

void RelicPanel::_OnClickMate() {
    LibraryBar::Mate();
}

void RelicPanel::_OnClickPuppy() {
    LibraryBar::LibraryTab(0);
}

void RelicPanel::_OnClickEquip() {
    LibraryBar::LibraryTab(1);
}

void RelicPanel::Update() {
    RectTransform* body = panelRect.Get();
    // Runs only when FollowCanvasHeight returns true. A canvas height of 1920 gives a body of 960.
    if (LibraryBar::FollowCanvasHeight(screensize, body))
        body->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, screensize / 2.0f);
}
