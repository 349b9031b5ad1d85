// The object tree of the library screen.
#include <string>

#include "engine/ui/RectMask2D.h"
#include "growth/EquipmentPreview.h"
#include "growth/GrowthUi.h"
#include "growth/Library_panel.h"
#include "growth/Puppy_preview.h"
#include "ui/UiLayout.h"

namespace {
using namespace GrowthUi;

// A clipped scroll view over a grid content that grows downward from its top.
ScrollRect& AddGrid(const std::string& name, GameObject& parent, std::string_view layoutKey) {
    GameObject& view = Node(name, parent, layoutKey);
    view.AddComponent<RectMask2D>();
    ScrollRect& scroll = view.AddComponent<ScrollRect>();
    GameObject& content = GameObject::Create("content", &view);
    RectTransform& rect = RectTransform::Of(content);
    rect.anchorMin = {0.0f, 1.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.pivot = {0.5f, 1.0f};
    rect.sizeDelta = {0.0f, 0.0f};
    scroll.content = &rect;
    return scroll;
}

TextMeshPro_OutlineObject& Translated(Library_panel& panel, GameObject& parent, const std::string& name,
                                      std::string_view key, const std::string& text) {
    TextMeshPro_OutlineObject& label = Label(name, parent, key, text);
    panel.trList.emplace_back(&label, text);
    return label;
}

template <typename F>
std::function<void()> On(Library_panel& panel, F call) {
    return [self = ObjectRef<Library_panel>(&panel), call] {
        if (Library_panel* library = self.Get()) call(*library);
    };
}

EquipmentPreview& AddEquipmentPreview(GameObject& parent, int slot) {
    GameObject& root =
        Node("EquipmentPreview" + std::to_string(slot), parent, "Growth.itemSlot" + std::to_string(slot));
    EquipmentPreview& preview = root.AddComponent<EquipmentPreview>();
    preview.slotIndex = slot;
    const ObjectRef<EquipmentPreview> self(&preview);
    preview.selectButton = &TapButton("selectButton", root, "item_slot", "Growth.previewFill", [self] {
        if (EquipmentPreview* shown = self.Get()) shown->OnClickEquipmentButton();
    });
    preview.selectButtonImage =
        &Picture("selectButtonImage", root, "item_slot_empty", "Growth.previewPicture", false).gameObject();
    preview.gradeImage = &Picture("gradeImage", root, "empty_grade", "Growth.previewFill", false);
    preview.equipmentImage = &Picture("equipmentImage", root, "weapon_0", "Growth.previewPicture", false);
    preview.equipmentTypeImage = &Picture("equipmentTypeImage", root, "equipment_type_0", "Growth.previewKind", false);
    GameObject& mark = Picture("selectImage", root, "select_mark", "Growth.previewFill", false).gameObject();
    mark.SetActive(false);
    preview.selectImage = &mark;
    preview.unequipButton = &TapButton("unequipButton", root, "preview_take_off", "Growth.previewCorner", [self] {
        if (EquipmentPreview* shown = self.Get()) shown->OnClickUnequipButton();
    });
    // The lock cover takes the taps of a locked slot.
    GameObject& box = Picture("lockBox", root, "item_slot_locked", "Growth.previewFill").gameObject();
    preview.lockBox = &box;
    preview.lockImage = &Picture("lockImage", box, "padlock", "Growth.previewPicture", false).gameObject();
    preview.unlockLevelText = &Label("unlockLevelText", box, "Growth.previewLockText");
    box.SetActive(false);
    return preview;
}
}  // namespace

void Library_panel::Template(GameObject& root) {
    root.name = "libraryPanel";
    Library_panel& panel = root.AddComponent<Library_panel>();
    RectTransform& rect = RectTransform::Of(root);
    UiLayout::Place(rect, "Growth.panel");
    rect.pivot = {0.5f, 0.0f};
    panel.panelRect = &rect;
    Picture("background", root, "library_bg", "Growth.fill");

    for (int tab = 0; tab < 3; ++tab) {
        Button& button = TapButton("menuButton" + std::to_string(tab), root, panel.tapPanelButtonImageArray[1],
                                   "Growth.tab" + std::to_string(tab),
                                   On(panel, [tab](Library_panel& library) { library.OnClickMenuButton(tab); }));
        panel.menuImageList.emplace_back(button.gameObject().GetComponent<Image>());
        static const char* const Names[] = {"Puppy", "Equipment", "Coming soon"};
        Translated(panel, button.gameObject(), "label", "Growth.fill", Names[tab]);
    }
    TapButton("exitButton", root, "close_button", "Growth.barExit",
              On(panel, [](Library_panel& l) { l._OnClickExit(); }));
    panel.skillTutoTarget = &TapButton("skillButton", root, "bar_skill", "Growth.barSkill",
                                       On(panel, [](Library_panel& l) { l._OnClickSkill(); }))
                                 .gameObject();
    panel.mateTutoTarget = &TapButton("mateButton", root, "bar_mate", "Growth.barMate",
                                      On(panel, [](Library_panel& l) { l._OnClickMate(); }))
                                .gameObject();
    TapButton("relicButton", root, "bar_relic", "Growth.barRelic",
              On(panel, [](Library_panel& l) { l._OnClickRelic(); }));
    panel.equipitemTutoTarget = &panel.menuImageList[1].Get()->gameObject();

    // The puppy tab.
    GameObject& puppies = Node("puppyPanel", root, "Growth.fill");
    panel.puppyPanel = &puppies;
    panel.preview_main_slot = &Puppy_preview_main::Create(
        puppies, "Growth.previewMain", On(panel, [](Library_panel& l) { l.OnClickPreview(0); }), true);
    for (int sub = 0; sub < 2; ++sub) {
        panel.preview_sub_slot.emplace_back(
            &Puppy_preview_sub::Create(puppies, "Growth.previewSub" + std::to_string(sub), sub,
                                       On(panel, [sub](Library_panel& l) { l.OnClickPreview(sub + 1); }), true));
    }
    ScrollRect& puppyGrid = AddGrid("puppy_slot_scroll", puppies, "Growth.scroll");
    panel.puppy_slot_scroll = &puppyGrid;
    panel.puppy_slot_layout = puppyGrid.content;
    GameObject& cover = Picture("puppyCoverPanel", puppies, "select_cover", "Growth.scroll").gameObject();
    panel.puppyCoverPanel = &cover;
    panel.puppyPunchHole = &Node("puppyPunchHole", cover, "Growth.hole");
    panel.puppyPunchHoleText = &Label("puppyPunchHoleText", *panel.puppyPunchHole.Get(), "Growth.fill");
    cover.SetActive(false);
    Button& bulk = TapButton("puppyUpgradeButton", puppies, panel.upgradeButtonImageArray[1], "Growth.bulkButton",
                             On(panel, [](Library_panel& l) { l.OnClickLevelUpPuppyBulk(); }));
    panel.puppyUpgradeButtonImage = bulk.gameObject().GetComponent<Image>();
    Translated(panel, bulk.gameObject(), "label", "Growth.fill", "Level up all");
    Button& cancel = TapButton("puppySelectCancelBtn", puppies, "cancel_button", "Growth.cancelButton",
                               On(panel, [](Library_panel& l) { l.OnClickCancelButton(); }));
    Translated(panel, cancel.gameObject(), "label", "Growth.fill", "Cancel");
    cancel.gameObject().SetActive(false);
    panel.puppySelectCancelBtn = &cancel;
    GameObject& banner =
        Picture("puppySelectPanel", puppies, "select_banner", "Growth.selectBanner", false).gameObject();
    Translated(panel, banner, "label", "Growth.fill", "Choose a slot");
    banner.SetActive(false);
    panel.puppySelectPanel = &banner;

    // The equipment tab.
    GameObject& equipment = Node("equipmentPanel", root, "Growth.fill");
    panel.equipmentPanel = &equipment;
    panel.equipmentPuppyPreviewMainSlot = &Puppy_preview_main::Create(equipment, "Growth.previewMain", nullptr, false);
    for (int sub = 0; sub < 2; ++sub) {
        panel.equipmentPuppyPreviewSubSlot.emplace_back(
            &Puppy_preview_sub::Create(equipment, "Growth.previewSub" + std::to_string(sub), sub, nullptr, false));
    }
    for (int slot = 0; slot < 3; ++slot)
        panel.equipmentPreviewArray.emplace_back(&AddEquipmentPreview(equipment, slot));
    ScrollRect& equipmentGrid = AddGrid("equipment_slot_scroll", equipment, "Growth.itemScroll");
    panel.equipmentSlotScroll = &equipmentGrid;
    panel.equipmentSlotLayout = equipmentGrid.content;
    GameObject& equipmentCover =
        Picture("equipmentCoverPanel", equipment, "select_cover", "Growth.itemScroll").gameObject();
    equipmentCover.SetActive(false);
    panel.equipmentCoverPanel = &equipmentCover;
    Button& equipmentBulk =
        TapButton("equipmentUpgradeButton", equipment, panel.upgradeButtonImageArray[1], "Growth.bulkButton",
                  On(panel, [](Library_panel& l) { l.OnClickLevelUpEquipmentBulk(); }));
    panel.equipmentUpgradeButtonImage = equipmentBulk.gameObject().GetComponent<Image>();
    Translated(panel, equipmentBulk.gameObject(), "label", "Growth.fill", "Level up all");
    Button& equipmentCancel = TapButton("equipmentSelectCancelBtn", equipment, "cancel_button", "Growth.cancelButton",
                                        On(panel, [](Library_panel& l) { l.OnClickEquipmentCancelButton(); }));
    Translated(panel, equipmentCancel.gameObject(), "label", "Growth.fill", "Cancel");
    equipmentCancel.gameObject().SetActive(false);
    panel.equipmentSelectCancelBtn = &equipmentCancel;
    GameObject& equipmentBanner =
        Picture("equipmentSelectPanel", equipment, "select_banner", "Growth.selectBanner", false).gameObject();
    Translated(panel, equipmentBanner, "label", "Growth.fill", "Choose an item");
    equipmentBanner.SetActive(false);
    panel.equipmentSelectPanel = &equipmentBanner;
    equipment.SetActive(false);
    root.SetActive(false);
}
