#pragma once
#include <string>

#include "engine/core/ObjectRef.h"
#include "growth/GrowthUi.h"

// The parts the party-slot previews of the equipment tab and the mate screen share. The preview class has the
// fields slotIndex, selectButton, selectButtonImage, gradeImage, selectImage, unequipButton, lockBox, lockImage
// and unlockLevelText, and the tap handler OnClickUnequipButton.
namespace SlotPreviewTemplate {
// The preview's node for party slot slot, its slot button (running onSelect), the picture of an empty slot and
// the grade frame. The caller adds the item pictures, then the covers.
template <typename Preview>
Preview& AddFrame(GameObject& parent, const std::string& name, int slot, const std::string& emptySprite,
                  void (Preview::*onSelect)()) {
    using namespace GrowthUi;
    GameObject& root = Node(name + std::to_string(slot), parent, "Growth.itemSlot" + std::to_string(slot));
    Preview& preview = root.AddComponent<Preview>();
    preview.slotIndex = slot;
    preview.selectButton = &TapButton("selectButton", root, "item_slot", "Growth.previewFill",
                                      On(preview, [onSelect](Preview& p) { (p.*onSelect)(); }));
    preview.selectButtonImage =
        &Picture("selectButtonImage", root, emptySprite, "Growth.previewPicture", false).gameObject();
    preview.gradeImage = &Picture("gradeImage", root, "empty_grade", "Growth.previewFill", false);
    return preview;
}

// Over the pictures: the select mark, the take-off button and the lock cover with its padlock and text, the
// mark and the cover hidden.
template <typename Preview>
void AddCovers(Preview& preview) {
    using namespace GrowthUi;
    GameObject& root = preview.gameObject();
    GameObject& mark = Picture("selectImage", root, "select_mark", "Growth.previewFill", false).gameObject();
    mark.SetActive(false);
    preview.selectImage = &mark;
    preview.unequipButton = &TapButton("unequipButton", root, "preview_take_off", "Growth.previewCorner",
                                       On(preview, [](Preview& p) { p.OnClickUnequipButton(); }));
    // The lock cover takes the taps of a locked slot.
    GameObject& box = Picture("lockBox", root, "item_slot_locked", "Growth.previewFill").gameObject();
    preview.lockBox = &box;
    preview.lockImage = &Picture("lockImage", box, "padlock", "Growth.previewPicture", false).gameObject();
    preview.unlockLevelText = &Label("unlockLevelText", box, "Growth.previewLockText");
    box.SetActive(false);
}
}  // namespace SlotPreviewTemplate
