#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "ui/TextMeshPro_OutlineObject.h"

class ReinforceResultPanel;

// The widget builders of the growth screens' templates: every box comes from its row of the layout table.
namespace GrowthUi {
// An empty node placed by its layout row.
GameObject& Node(const std::string& name, GameObject& parent, std::string_view layoutKey);
// A picture; a cover that only shows (raycast false) lets taps through to what lies behind it.
Image& Picture(const std::string& name, GameObject& parent, const std::string& sprite, std::string_view layoutKey,
               bool raycast = true);
// A picture with a button that runs onClick.
Button& TapButton(const std::string& name, GameObject& parent, const std::string& sprite, std::string_view layoutKey,
                  std::function<void()> onClick);
// A picture button with a caption (rich text, no taps) over all of it; the caller adds what it does.
Button& CaptionButton(const std::string& name, GameObject& parent, const std::string& sprite,
                      std::string_view layoutKey, const std::string& caption);
// An outlined label; text is an English key, translated when the screen is shown.
TextMeshPro_OutlineObject& Label(const std::string& name, GameObject& parent, std::string_view layoutKey,
                                 const std::string& text = {});
// A label whose key also goes on the screen's trList, the texts translated each time the screen is shown.
template <typename Screen>
TextMeshPro_OutlineObject& TranslatedLabel(Screen& screen, GameObject& parent, const std::string& name,
                                           std::string_view layoutKey, const std::string& text) {
    TextMeshPro_OutlineObject& label = Label(name, parent, layoutKey, text);
    screen.trList.emplace_back(&label, text);
    return label;
}
// A tap action that runs call on target while target lives.
template <typename Target, typename F>
std::function<void()> On(Target& target, F call) {
    return [self = ObjectRef<Target>(&target), call] {
        if (Target* live = self.Get()) call(*live);
    };
}
// A clipped scroll view over a content that grows downward from its top.
ScrollRect& ScrollGrid(const std::string& name, GameObject& parent, std::string_view layoutKey);
// Cell index of a grid: the row "columns, cell width, cell height, first cell x, first cell y" of gridKey.
void PlaceInGrid(RectTransform& rect, int index, std::string_view gridKey);
// The content height a grid of count cells needs.
float GridHeight(int count, std::string_view gridKey);
// The button press animation of the UI root's animation controller, when there is one.
void PlayButton(Button* button);
void PlayButton(GameObject* object);
// The level-up result pop-up of the scene, woken or not; nullptr without one.
ReinforceResultPanel* Results();
// The translated text of an English key.
std::string Tr(const std::string& key);
// The lock text of a slot that opens at chapter - stage: "STAGE", the numbers and "OPEN" on the next line.
std::string OpenStageText(int chapter, int stage);
// The UI root's slide-in notice, which translates message; nothing without a UI root.
void Notice(const std::string& message);

// The widgets of an owned-or-missing cell (equipment, mates); any may be missing. The sprite lists hold the
// owned look first, the missing one second.
struct CellLook {
    Image* cover = nullptr;
    const std::vector<std::string>* covers = nullptr;
    GameObject* activePanel = nullptr;
    GameObject* usingText = nullptr;
    TextMeshPro_OutlineObject* usingLabel = nullptr;
    TextMeshPro_OutlineObject* levelText = nullptr;
    Image* levelBar = nullptr;
    const std::vector<std::string>* levelBars = nullptr;
    Image* gauge = nullptr;
    GameObject* levelUpImage = nullptr;
    TextMeshPro_OutlineObject* gaugeText = nullptr;
};
// Level 0 shows the missing look with missingText under the gauge; an owned cell its level, and the cover and
// the "Equip" label while equipped. True for an owned cell, whose gauge the caller fills.
bool ShowCellLevel(const CellLook& cell, int level, bool isEquiped, const std::string& missingText);
}  // namespace GrowthUi
