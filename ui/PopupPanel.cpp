/*
 * Open and Close hand the panel to the UI root's animation controller, and HasClosed lets the
 * owning pop-up find out afterwards that the panel is off.
 */
#include "ui/PopupPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/Popups.h"
#include "ui/UIManager.h"
#include "ui/Uianimation_contorller.h"

namespace {
Uianimation_contorller* Animations() {
    UIManager* root = UIManager::Instance();
    return root ? root->animation_contorller.Get() : nullptr;
}
}  // namespace

namespace PopupPanel {
void Open(GameObject* panel, float scale) {
    if (!panel) return;
    // Without a controller this alone opens the panel, at whatever scale it has.
    panel->SetActive(true);
    if (Uianimation_contorller* animations = Animations())
        animations->Play_Panel_animation(&RectTransform::Of(*panel), scale);
}

void Close(GameObject* panel, float scale) {
    if (!panel) return;
    if (Uianimation_contorller* animations = Animations()) {
        animations->Play_Panel_Exit_animation(&RectTransform::Of(*panel), scale);
    } else {
        panel->SetActive(false);
    }
}

bool HasClosed(const Popups& popup, const GameObject* panel) {
    // An inactive pop-up also makes its panel inactive in the hierarchy, so the pop-up's own
    // active flag and state are needed to tell a closed panel from a hidden pop-up.
    return panel && !panel->activeInHierarchy() && popup.gameObject().activeSelf() && popup.state == PopupState::Show;
}
}  // namespace PopupPanel
