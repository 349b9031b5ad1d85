// The object tree of the library screen.
#include <string>

#include "growth/EquipmentPreview.h"
#include "growth/GrowthUi.h"
#include "growth/LibraryBar.h"
#include "growth/Library_panel.h"
#include "growth/Puppy_preview.h"
#include "growth/SlotPreviewTemplate.h"

namespace {
using namespace GrowthUi;

TextMeshPro_OutlineObject& Translated(Library_panel& panel, GameObject& parent, const std::string& name,
                                      std::string_view key, const std::string& text) {
    return TranslatedLabel(panel, parent, name, key, text);
}

// The frame sends its taps to OnClickEquipmentButton. The covers are added after the two pictures
// they have to lie over.
EquipmentPreview& AddEquipmentPreview(GameObject& parent, int slot) {
    EquipmentPreview& preview = SlotPreviewTemplate::AddFrame(parent, "EquipmentPreview", slot, "item_slot_empty",
                                                              &EquipmentPreview::OnClickEquipmentButton);
    GameObject& root = preview.gameObject();
    preview.equipmentImage = &Picture("equipmentImage", root, "weapon_0", "Growth.previewPicture", false);
    preview.equipmentTypeImage = &Picture("equipmentTypeImage", root, "equipment_type_0", "Growth.previewKind", false);
    SlotPreviewTemplate::AddCovers(preview);
    return preview;
}
}  // namespace

// Builds the screen once and stores a reference to each part that the panel's methods later
// change. Those methods test their references for null, so a part left unassigned here would just
// stop reacting, without an error. The vectors are filled in slot order, because the handlers use
// the position as the slot number.
void Library_panel::Template(GameObject& root) {
    Library_panel& panel = LibraryBar::AddScreen<Library_panel>(root, "libraryPanel", "library_bg");

    // The lambda copies tab, so each button keeps its own number after the loop has ended. All
    // three start with tab sprite 1.
    for (int tab = 0; tab < 3; ++tab) {
        Button& button = TapButton("menuButton" + std::to_string(tab), root, panel.tapPanelButtonImageArray[1],
                                   "Growth.tab" + std::to_string(tab),
                                   On(panel, [tab](Library_panel& library) { library.OnClickMenuButton(tab); }));
        // Added in tab order, so the position in menuImageList equals the tab number.
        panel.menuImageList.emplace_back(button.gameObject().GetComponent<Image>());
        // Needs one text for each pass of the loop, as tab indexes it directly.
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
    // Position 1 is the equipment tab, so this has to follow the loop that fills menuImageList.
    panel.equipitemTutoTarget = &panel.menuImageList[1].Get()->gameObject();

    // The puppy tab.
    GameObject& puppies = Node("puppyPanel", root, "Growth.fill");
    panel.puppyPanel = &puppies;
    // The main puppy reports as preview 0; the sub slots follow as 1 and 2.
    panel.preview_main_slot = &Puppy_preview_main::Create(
        puppies, "Growth.previewMain", On(panel, [](Library_panel& l) { l.OnClickPreview(0); }), true);
    for (int sub = 0; sub < 2; ++sub) {
        // sub counts from 0 but the main slot already has number 0, hence sub + 1 in the handler.
        panel.preview_sub_slot.emplace_back(
            &Puppy_preview_sub::Create(puppies, "Growth.previewSub" + std::to_string(sub), sub,
                                       On(panel, [sub](Library_panel& l) { l.OnClickPreview(sub + 1); }), true));
    }
    ScrollRect& puppyGrid = ScrollGrid("puppy_slot_scroll", puppies, "Growth.scroll");
    panel.puppy_slot_scroll = &puppyGrid;
    panel.puppy_slot_layout = puppyGrid.content;
    // Uses the same layout key as the scroll grid and so covers exactly that area.
    GameObject& cover = Picture("puppyCoverPanel", puppies, "select_cover", "Growth.scroll").gameObject();
    panel.puppyCoverPanel = &cover;
    // A child of the cover, so hiding the cover hides the hole and its text too.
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
    // Hidden at the start because the screen opens outside select mode. The banner below is hidden
    // for the same reason.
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
    // The puppies on this tab are for display: they get no click action, unlike those on the puppy
    // tab. InitEquipmentPanel fills them from the current party.
    panel.equipmentPuppyPreviewMainSlot = &Puppy_preview_main::Create(equipment, "Growth.previewMain", nullptr, false);
    for (int sub = 0; sub < 2; ++sub) {
        panel.equipmentPuppyPreviewSubSlot.emplace_back(
            &Puppy_preview_sub::Create(equipment, "Growth.previewSub" + std::to_string(sub), sub, nullptr, false));
    }
    // The order matters. Slot 0 takes weapons, slot 1 armor and slot 2 accessories, and the equip
    // code casts the type to this position.
    for (int slot = 0; slot < 3; ++slot)
        panel.equipmentPreviewArray.emplace_back(&AddEquipmentPreview(equipment, slot));
    ScrollRect& equipmentGrid = ScrollGrid("equipment_slot_scroll", equipment, "Growth.itemScroll");
    panel.equipmentSlotScroll = &equipmentGrid;
    // CreateEquipmentCells puts its cells under this content node and makes none if it is not set.
    panel.equipmentSlotLayout = equipmentGrid.content;
    GameObject& equipmentCover =
        Picture("equipmentCoverPanel", equipment, "select_cover", "Growth.itemScroll").gameObject();
    equipmentCover.SetActive(false);
    panel.equipmentCoverPanel = &equipmentCover;
    // Starts with sprite 1, the state for nothing to level up, until InitEquipmentPanel has looked
    // at the items.
    Button& equipmentBulk =
        TapButton("equipmentUpgradeButton", equipment, panel.upgradeButtonImageArray[1], "Growth.bulkButton",
                  On(panel, [](Library_panel& l) { l.OnClickLevelUpEquipmentBulk(); }));
    // The image is kept rather than the button: InitEquipmentPanel swaps its sprite, and
    // EquipmentControlSelectMode reaches the button's object through it.
    panel.equipmentUpgradeButtonImage = equipmentBulk.gameObject().GetComponent<Image>();
    Translated(panel, equipmentBulk.gameObject(), "label", "Growth.fill", "Level up all");
    Button& equipmentCancel = TapButton("equipmentSelectCancelBtn", equipment, "cancel_button", "Growth.cancelButton",
                                        On(panel, [](Library_panel& l) { l.OnClickEquipmentCancelButton(); }));
    Translated(panel, equipmentCancel.gameObject(), "label", "Growth.fill", "Cancel");
    // Trades places with the bulk button: EquipmentControlSelectMode shows one of the two and
    // hides the other.
    equipmentCancel.gameObject().SetActive(false);
    panel.equipmentSelectCancelBtn = &equipmentCancel;
    GameObject& equipmentBanner =
        Picture("equipmentSelectPanel", equipment, "select_banner", "Growth.selectBanner", false).gameObject();
    Translated(panel, equipmentBanner, "label", "Growth.fill", "Choose an item");
    equipmentBanner.SetActive(false);
    panel.equipmentSelectPanel = &equipmentBanner;
    // Only the puppy tab stays active inside the root, so it is the one seen first.
    // InitEquipmentPanel swaps the two. The root itself is hidden last, once the tree is complete.
    equipment.SetActive(false);
    root.SetActive(false);
}
