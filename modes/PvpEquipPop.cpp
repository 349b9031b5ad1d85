/*
 * Shows the PvP items in two views of one panel and lets the player take a chosen item out again.
 * Template builds both views once, and the two Initialize methods switch between them and refill
 * the one shown. The choice itself is not kept here: it lives in PvpManager's pvpItemIndexList,
 * where -1 marks an empty place, so the equip view is read afresh from there. Closing is started
 * by the close button and finished in Update.
 */
#include "modes/PvpEquipPop.h"

#include "growth/GrowthUi.h"
#include "modes/PvpItem.h"
#include "modes/PvpManager.h"
#include "modes/PvpPossessionBuffSlot.h"
#include "ui/PopupPanel.h"
#include "ui/PopupRef.h"
#include "ui/PopupRegistry.h"
#include "ui/UiLayout.h"

namespace {
constexpr float PanelScale = 1.0f;
// At least as many as the table has buff items and debuff items.
constexpr int PossessionSlots = 4;

// Registers the builder under the pop-up's name during static initialization, before Get can ask
// the registry for it.
[[maybe_unused]] const bool registered = PopupRegistry::Register(PvpEquipPop::PopupName, PvpEquipPop::Template);

// Lets the two views be switched without a null check at each call; a reference that yields no
// object is skipped.
void SetActive(const ObjectRef<GameObject>& object, bool active) {
    if (GameObject* live = object.Get()) live->SetActive(active);
}
}  // namespace

PvpEquipPop* PvpEquipPop::Get() {
    PopupRef* registry = PopupRef::inst();
    return registry ? registry->Get<PvpEquipPop>(PopupName) : nullptr;
}

void PvpEquipPop::Template(GameObject& root) {
    using namespace GrowthUi;
    PvpEquipPop& pop = root.AddComponent<PvpEquipPop>();
    UiLayout::Stretch(pop.rectTransform());
    AddEmptyBack(pop);
    GameObject& panel = Picture("panelBG", root, "popup_box", "PvpEquip.panel").gameObject();
    pop.panelBG = &panel;
    // The button handlers capture this reference instead of the pop-up's address, and a press does
    // nothing once it no longer yields the pop-up.
    const ObjectRef<PvpEquipPop> self(&pop);
    Label("title", panel, "PvpEquip.title", "Items");
    for (int t = 0; t < 2; ++t) {
        pop.tapImageList.emplace_back(
            &Picture("tapImage" + std::to_string(t), panel, "tab_on", "PvpEquip.tab" + std::to_string(t), false)
                 .gameObject());
    }
    GameObject& possession = Node("possessionPanelBG", panel, "PvpEquip.content");
    pop.possessionPanelBG = &possession;
    // Both lists are filled in step, one buff slot and one debuff slot per position; the bool
    // tells Create which of the two it builds.
    for (int k = 0; k < PossessionSlots; ++k) {
        pop.buffObjectList.emplace_back(&PvpPossessionBuffSlot::Create(possession, k, false, pop));
        pop.debuffObjectList.emplace_back(&PvpPossessionBuffSlot::Create(possession, k, true, pop));
    }
    GameObject& equip = Node("equipPanelBG", panel, "PvpEquip.content");
    pop.equipPanelBG = &equip;
    // Builds the two equip places. Each pass appends to four lists, so index i means the same
    // place in them as in pvpItemIndexList.
    for (int i = 0; i < 2; ++i) {
        const std::string n = std::to_string(i);
        Button& place = TapButton("equipPlace" + n, equip, "pvp_card", "PvpEquip.place" + n, [self] {
            if (PvpEquipPop* live = self.Get()) live->_OnClickSlot();
        });
        GameObject& node = place.gameObject();
        // The empty and the filled look share one place, and InitializeEquipPanel shows one of
        // them at a time.
        pop.itemEmptySlotList.emplace_back(
            &Picture("empty", node, "pvp_empty", "PvpEquip.slotLook", false).gameObject());
        GameObject& filled = Node("filled", node, "PvpEquip.slotLook");
        pop.itemEquipSlotList.emplace_back(&filled);
        pop.itemImageList.emplace_back(&Picture("itemImage", filled, "", "PvpEquip.slotIcon", false));
        pop.itemTextList.emplace_back(&Label("itemText", filled, "PvpEquip.slotName"));
        // Captures i by value, so the button keeps its own place number after the loop has ended.
        TapButton("unequipButton", filled, "close_button", "PvpEquip.unequip", [self, i] {
            if (PvpEquipPop* live = self.Get()) live->_OnClickUnequip(i);
        });
    }
    TapButton("closeButton", panel, "close_button", "PvpEquip.close", [self] {
        if (PvpEquipPop* live = self.Get()) live->_OnClickCloseButton();
    });
    root.SetActive(false);
}

// Opening starts on the possession view, whichever view was showing when the pop-up was closed.
void PvpEquipPop::OnEnable() {
    PopupPanel::Open(panelBG.Get(), PanelScale);
    InitializePossessionEquipPanel();
}

void PvpEquipPop::Update() {
    if (PopupPanel::HasClosed(*this, panelBG.Get())) Hide();
}

void PvpEquipPop::InitializePossessionEquipPanel() {
    SetActive(possessionPanelBG, true);
    SetActive(equipPanelBG, false);
    if (tapImageList.size() > 1) {
        SetActive(tapImageList[0], true);
        SetActive(tapImageList[1], false);
    }
    // Switches the slots off first, so that slots left over from an earlier fill stay hidden;
    // below, only a slot that receives an item is initialized.
    for (const auto* list : {&buffObjectList, &debuffObjectList}) {
        for (const auto& slot : *list) {
            if (PvpPossessionBuffSlot* live = slot.Get()) live->gameObject().SetActive(false);
        }
    }
    std::size_t buffs = 0;
    std::size_t debuffs = 0;
    // Walks the table in index order and deals items to two separate counters. With indexes 0, 1,
    // 1000 and 1001, the first two go to buff slots 0 and 1 and the last two to debuff slots 0 and
    // 1.
    for (const auto& [idx, item] : PvpItem::dic) {
        auto& list = PvpItem::IsDebuff(idx) ? debuffObjectList : buffObjectList;
        std::size_t& next = PvpItem::IsDebuff(idx) ? debuffs : buffs;
        // An item beyond the number of built slots is passed over, so a fifth buff item would not
        // appear while PossessionSlots is 4.
        if (next < list.size()) {
            if (PvpPossessionBuffSlot* live = list[next].Get()) live->Initialize(idx);
        }
        ++next;
    }
}

void PvpEquipPop::InitializeEquipPanel() {
    SetActive(possessionPanelBG, false);
    SetActive(equipPanelBG, true);
    if (tapImageList.size() > 1) {
        SetActive(tapImageList[0], false);
        SetActive(tapImageList[1], true);
    }
    const PvpManager* pvp = PvpManager::inst();
    for (std::size_t i = 0; i < 2 && i < itemEquipSlotList.size(); ++i) {
        // Without a manager both places count as empty.
        const int item = pvp ? pvp->pvpItemIndexList[i] : -1;
        SetActive(itemEmptySlotList[i], item == -1);
        SetActive(itemEquipSlotList[i], item != -1);
        if (item == -1) continue;
        const PvpItem* row = PvpItem::Find(item);
        if (Image* icon = itemImageList[i].Get(); icon && pvp) {
            // Turns the item index into a place in its kind's sprite list: item 1 reads
            // buffItemSpriteList[1], item 1001 reads debuffItemSpriteList[1]. An index past the
            // end gives an empty sprite name instead of reading outside the list.
            const auto& sprites = item < 1000 ? pvp->buffItemSpriteList : pvp->debuffItemSpriteList;
            const int at = item < 1000 ? item : item - 1000;
            icon->sprite = at >= 0 && static_cast<std::size_t>(at) < sprites.size()
                               ? sprites[static_cast<std::size_t>(at)]
                               : std::string();
        }
        // The name comes from the item table; an index the table does not hold leaves the label
        // empty.
        if (auto* text = itemTextList[i].Get()) text->SetText(row ? GrowthUi::Tr(row->name) : std::string());
    }
}

// Pressing a place leads back to the possession view, where the items are listed.
void PvpEquipPop::_OnClickSlot() {
    InitializePossessionEquipPanel();
}

// Clears the place in PvpManager, then returns to the possession view. An index other than 0 or 1
// changes no choice but still switches the view.
void PvpEquipPop::_OnClickUnequip(int index) {
    if (PvpManager* pvp = PvpManager::inst(); pvp && index >= 0 && index < 2)
        pvp->pvpItemIndexList[static_cast<std::size_t>(index)] = -1;
    InitializePossessionEquipPanel();
}

void PvpEquipPop::_OnClickCloseButton() {
    PopupPanel::Close(panelBG.Get(), PanelScale);
}
