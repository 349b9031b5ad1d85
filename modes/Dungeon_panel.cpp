#include "modes/Dungeon_panel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "modes/DungeonBuddyPop.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/Popups.h"
#include "ui/TextMeshPro_OutlineObject.h"
#include "ui/UiLayout.h"

namespace {
constexpr int PresetSortOrder = 50;
}  // namespace

void Dungeon_panel::Template(GameObject& root) {
    root.name = "dungeon_panel";
    Dungeon_panel& panel = root.AddComponent<Dungeon_panel>();
    UiLayout::Place(RectTransform::Of(root), "Dungeon_panel.panel");
    root.AddComponent<Image>().sprite = "dungeon_bg";
    GameObject& preset = GameObject::Create("presetButton", &root);
    Image& image = preset.AddComponent<Image>();
    image.sprite = "preset_button";
    UiLayout::Place(image.rectTransform(), "Dungeon_panel.presetButton");
    TextMeshPro_OutlineObject& label = TextMeshPro_OutlineObject::Create("label", preset);
    UiLayout::Stretch(label.rectTransform());
    label.SetTextTR("Preset");
    preset.AddComponent<Button>().onClick.AddListener([self = ObjectRef<Dungeon_panel>(&panel)] {
        if (Dungeon_panel* hub = self.Get()) hub->_OnClickPresetButton();
    });
    GameObject& mate = GameObject::Create("mateRescueRow", &root);
    Image& mateImage = mate.AddComponent<Image>();
    mateImage.sprite = "dungeon_row_mate";
    UiLayout::Place(mateImage.rectTransform(), "Dungeon_panel.mateRescueRow");
    TextMeshPro_OutlineObject& mateLabel = TextMeshPro_OutlineObject::Create("label", mate);
    UiLayout::Stretch(mateLabel.rectTransform());
    mateLabel.SetTextTR("Mate Rescue Dungeon");
    mate.AddComponent<Button>().onClick.AddListener([self = ObjectRef<Dungeon_panel>(&panel)] {
        if (Dungeon_panel* hub = self.Get()) hub->_OnClickMateRescue();
    });
    root.SetActive(false);
}

void Dungeon_panel::SetVisible(GameObject& panel, int toggle) {
    if (Dungeon_panel* hub = panel.GetComponent<Dungeon_panel>()) {
        hub->SetVisiblePanel(toggle);
    } else {
        panel.SetActive(toggle == 1);
    }
}

void Dungeon_panel::SetVisiblePanel(int toggle) {
    if (toggle == 1) {
        ++openCount;
    } else {
        ++closeCount;
    }
    gameObject().SetActive(toggle == 1);
}

void Dungeon_panel::_OnClickPresetButton() {
    PopupRef* registry = PopupRef::inst();
    if (!registry || !PopupRegistry::Find("presetPop")) return;
    if (Popups* presets = registry->GetPopup("presetPop")) presets->Show(PresetSortOrder);
}

void Dungeon_panel::_OnClickMateRescue() {
    if (DungeonBuddyPop* pop = DungeonBuddyPop::Instance()) pop->Show(PresetSortOrder);
}
