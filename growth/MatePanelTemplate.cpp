// The object tree of the mate screen.
#include <string>

#include "growth/GrowthUi.h"
#include "growth/LibraryBar.h"
#include "growth/MatePanel.h"
#include "growth/MatePreview.h"
#include "growth/Puppy_preview.h"
#include "growth/SlotPreviewTemplate.h"

namespace {
using namespace GrowthUi;

// Fixes the layout key to "Growth.fill", so a caption needs just its panel, parent, node name and
// source text.
TextMeshPro_OutlineObject& Translated(MatePanel& panel, GameObject& parent, const std::string& name,
                                      const std::string& text) {
    return TranslatedLabel(panel, parent, name, "Growth.fill", text);
}

// Builds the shared slot frame first, then the mate picture, effects and alarm, and adds the
// covers last. The frame is given OnClickMateButton, which passes the preview's slotIndex on to
// the panel.
MatePreview& AddMatePreview(GameObject& parent, int slot) {
    MatePreview& preview =
        SlotPreviewTemplate::AddFrame(parent, "MatePreview", slot, "mate_slot_empty", &MatePreview::OnClickMateButton);
    GameObject& root = preview.gameObject();
    preview.mateImage = &Picture("mateImage", root, "mate_0", "Growth.previewPicture", false);
    // Creation order matters here: SetBuddyEffectSpine treats element 1 as the effect for a full
    // relationship. Both start hidden until ChangeMate has a mate to judge.
    for (int effect = 0; effect < 2; ++effect) {
        GameObject& spine = Picture("buddyEffectSpine" + std::to_string(effect), root,
                                    "buddy_effect_" + std::to_string(effect), "Growth.previewFill", false)
                                .gameObject();
        spine.SetActive(false);
        preview.buddyEffectSpines.emplace_back(&spine);
    }
    preview.alarmSpine = &Picture("alarmSpine", root, "preview_alarm", "Growth.previewKind", false).gameObject();
    SlotPreviewTemplate::AddCovers(preview);
    return preview;
}
}  // namespace

// Builds the tree and fills the panel's references to it. The grid gets no cells here, and data is
// left to the panel's own methods.
void MatePanel::Template(GameObject& root) {
    MatePanel& panel = LibraryBar::AddScreen<MatePanel>(root, "matePanel", "mate_bg");
    TapButton("exitButton", root, "close_button", "Growth.barExit", On(panel, [](MatePanel& m) { m._OnClickExit(); }));
    TapButton("skillButton", root, "bar_skill", "Growth.barSkill", On(panel, [](MatePanel& m) { m._OnClickSkill(); }));
    TapButton("puppyButton", root, "bar_puppy", "Growth.barMate", On(panel, [](MatePanel& m) { m._OnClickPuppy(); }));
    TapButton("relicButton", root, "bar_relic", "Growth.barRelic", On(panel, [](MatePanel& m) { m._OnClickRelic(); }));

    panel.puppyPreviewMainSlot = &Puppy_preview_main::Create(root, "Growth.previewMain", nullptr, false);
    // One main and two sub previews give three puppies, matching the three mate slots below.
    for (int sub = 0; sub < 2; ++sub) {
        Puppy_preview_sub& preview =
            Puppy_preview_sub::Create(root, "Growth.previewSub" + std::to_string(sub), sub, nullptr, false);
        preview.isInteractable = false;
        panel.puppyPreviewSubSlot.emplace_back(&preview);
    }
    // Slots are appended in ascending order, so element n of matePreviewArray is the preview built
    // for slot n.
    for (int slot = 0; slot < 3; ++slot) panel.matePreviewArray.emplace_back(&AddMatePreview(root, slot));

    ScrollRect& scroll = ScrollGrid("mateSlotScroll", root, "Growth.itemScroll");
    panel.verticalScrollbar = &scroll;
    // The scroll's content node is kept as the layout, so cells belong under it and not under the
    // scroll root.
    panel.mateSlotLayout = scroll.content;

    // The cover uses the same layout key as the scroll, so it is placed over the grid's area. The
    // hole is its child and the text is the hole's child, so switching the cover off hides the
    // three together.
    GameObject& cover = Picture("mateCoverPanel", root, "select_cover", "Growth.itemScroll").gameObject();
    panel.mateCoverPanel = &cover;
    panel.matePunchHole = &Node("matePunchHole", cover, "Growth.hole");
    panel.matePunchHoleText = &Label("matePunchHoleText", *panel.matePunchHole.Get(), "Growth.fill");
    cover.SetActive(false);

    Button& bulk = TapButton("mateUpgradeButton", root, "bulk_on", "Growth.bulkButton",
                             On(panel, [](MatePanel& m) { m.OnClickLevelUpMateBulk(); }));
    Translated(panel, bulk.gameObject(), "label", "Level up all");
    panel.mateUpgradeButton = &bulk.gameObject();
    Button& cancel = TapButton("mateSelectCancelBtn", root, "cancel_button", "Growth.cancelButton",
                               On(panel, [](MatePanel& m) { m.OnClickCancelButton(); }));
    Translated(panel, cancel.gameObject(), "label", "Cancel");
    // Cancel button, banner and cover start hidden because isSelectMode starts false; they have to
    // change together with that mode.
    cancel.gameObject().SetActive(false);
    panel.mateSelectCancelBtn = &cancel.gameObject();
    GameObject& banner = Picture("mateSelectPanel", root, "select_banner", "Growth.selectBanner", false).gameObject();
    Translated(panel, banner, "label", "Choose a slot");
    banner.SetActive(false);
    panel.mateSelectPanel = &banner;
    // Bound to the dungeon shortcut when the cells are made.
    GameObject& dungeon =
        Picture("BuddyDungeonButton", root, "buddy_dungeon_button", "Growth.selectBanner").gameObject();
    dungeon.AddComponent<Button>();
    Translated(panel, dungeon, "label", "Mate rescue");
    panel.BuddyDungeonButton = &dungeon;
    Button& shop = TapButton("shopButton", root, "shop_button", "Growth.shopButton",
                             On(panel, [](MatePanel& m) { m.OnClickGoShop(); }));
    Translated(panel, shop.gameObject(), "label", "Shop");
    // The finished screen starts closed, and opening it is the job of the menu's SetVisible
    // action.
    root.SetActive(false);
}
