#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/RectTransform.h"
#include "growth/GrowthUi.h"
#include "ui/UiLayout.h"

class Puppy_preview_sub;
class TextMeshPro_OutlineObject;

// What the panels of the bar of library buttons (library, mate and relic screens) share: the bar's buttons, the
// move under the main canvas's middle layer, the height that follows the canvas and the texts translated on showing.
namespace LibraryBar {
// The screen component on root, named name: placed by the row "Growth.panel" with its pivot on its bottom edge, the
// rectangle its panelRect, over a background picture.
template <typename Screen>
Screen& AddScreen(GameObject& root, const std::string& name, const std::string& background) {
    root.name = name;
    Screen& screen = root.AddComponent<Screen>();
    RectTransform& rect = RectTransform::Of(root);
    UiLayout::Place(rect, "Growth.panel");
    rect.pivot = {0.5f, 0.0f};
    screen.panelRect = &rect;
    GrowthUi::Picture("background", root, background, "Growth.fill");
    return screen;
}

// The bar's buttons: close the bottom panel, open the skill or the mate screen, open the library on a tab.
void Exit();
void Skill();
void Mate();
void LibraryTab(int menuIndex);
// Opens or closes the registry's pop-up popupName as the bottom panel, in the stage modes only (elsewhere a
// notice): barIndex becomes the bar's last panel, and the bottom menu lights the library entry while it is open.
// An open pop-up closes by hiding when hideOnClose is set, else it is only deactivated.
void TogglePop(std::string_view popupName, int barIndex, bool hideOnClose);

// Moves panel under the main canvas's middle layer, when it is not there yet.
void MoveUnderMiddle(GameObject& panel);
// True when the main canvas height differs from screensize, which then takes it; the caller makes body half as
// high. False while the height is unchanged or either rectangle is missing.
bool FollowCanvasHeight(float& screensize, RectTransform* body);
// Drops the entries whose text is gone and shows the translation of each key.
void TranslateTexts(std::vector<std::pair<ObjectRef<TextMeshPro_OutlineObject>, std::string>>& texts);
// Sub party slot i (0 or 1) of a screen that only shows the party: opened, it shows its puppy; closed, the stage
// that opens it.
void ShowSubPuppies(const std::vector<ObjectRef<Puppy_preview_sub>>& subs);
}  // namespace LibraryBar
