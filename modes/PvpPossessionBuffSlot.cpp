/*
 * Builds and drives one card for an owned PvP item, either a buff or a debuff. Create makes the
 * button and its child pictures but binds no item, so Initialize has to follow before the card
 * shows anything useful. The equipped state is not kept in the card: it is read from and written
 * to PvpManager's pvpItemIndexList, and a click ends by having the owner pop-up refresh its panel.
 */
#include "modes/PvpPossessionBuffSlot.h"

#include "data/Data.h"
#include "growth/GrowthUi.h"
#include "modes/PvpEquipPop.h"
#include "modes/PvpItem.h"
#include "modes/PvpManager.h"

namespace {
// The dictionary is keyed by the index as decimal text; an item without an entry counts as 0
// owned.
int Owned(int index) {
    const auto& owned = Data::pbData.newUserInfo.pvpItemDict;
    const auto found = owned.find(std::to_string(index));
    return found == owned.end() ? 0 : found->second;
}

std::string Icon(int index) {
    const PvpManager* pvp = PvpManager::inst();
    if (!pvp) return {};
    const bool debuff = PvpItem::IsDebuff(index);
    const std::vector<std::string>& list = debuff ? pvp->debuffItemSpriteList : pvp->buffItemSpriteList;
    // Debuff indices are offset by 1000 from their list, so index 1002 picks entry 2. An index
    // outside the list gives an empty sprite name.
    const int at = debuff ? index - 1000 : index;
    return at >= 0 && static_cast<std::size_t>(at) < list.size() ? list[static_cast<std::size_t>(at)] : std::string();
}
}  // namespace

PvpPossessionBuffSlot& PvpPossessionBuffSlot::Create(GameObject& parent, int place, bool debuff, PvpEquipPop& owner) {
    using namespace GrowthUi;
    const std::string name = std::string(debuff ? "debuffSlot" : "buffSlot") + std::to_string(place);
    Button& body = TapButton(name, parent, "pvp_card", "PvpEquip.slot", {});
    // The component type chosen here fixes what ItemSlot() returns, and so which entry of
    // pvpItemIndexList the card equips into.
    PvpPossessionBuffSlot& slot =
        debuff ? static_cast<PvpPossessionBuffSlot&>(body.gameObject().AddComponent<PvpPossessionDebuffSlot>())
               : body.gameObject().AddComponent<PvpPossessionBuffSlot>();
    GrowthUi::PlaceInGrid(slot.rectTransform(), place, debuff ? "PvpEquip.debuffGrid" : "PvpEquip.buffGrid");
    const ObjectRef<PvpPossessionBuffSlot> self(&slot);
    body.onClick.AddListener([self] {
        if (PvpPossessionBuffSlot* live = self.Get()) live->_OnClickSlot();
    });
    GameObject& node = body.gameObject();
    slot.owner = &owner;
    slot.itemImage = &Picture("itemImage", node, "", "PvpEquip.slotIcon", false);
    slot.itemOnImage = &Picture("itemOnImage", node, "pvp_equipped", "PvpEquip.slotLook", false).gameObject();
    slot.itemOffImage = &Picture("itemOffImage", node, "pvp_unequipped", "PvpEquip.slotLook", false).gameObject();
    slot.itemText = &Label("itemText", node, "PvpEquip.slotName");
    slot.itemCountText = &Label("itemCountText", node, "PvpEquip.slotCount");
    return slot;
}

void PvpPossessionBuffSlot::Initialize(int index) {
    const PvpItem* item = index == -1 ? nullptr : PvpItem::Find(index);
    if (!item) {
        // Index -1 or an unknown item hides the card and leaves itemIndex as it was.
        gameObject().SetActive(false);
        return;
    }
    gameObject().SetActive(true);
    itemIndex = index;
    if (Image* icon = itemImage.Get()) icon->sprite = Icon(index);
    if (auto* text = itemText.Get()) text->SetText(GrowthUi::Tr(item->name));
    if (auto* text = itemCountText.Get()) text->SetText(std::to_string(Owned(index)));
    const PvpManager* pvp = PvpManager::inst();
    // Without a PvpManager the card shows the unequipped look.
    const bool equipped = pvp && pvp->pvpItemIndexList[static_cast<std::size_t>(ItemSlot())] == index;
    if (GameObject* on = itemOnImage.Get()) on->SetActive(equipped);
    if (GameObject* off = itemOffImage.Get()) off->SetActive(!equipped);
}

void PvpPossessionBuffSlot::_OnClickSlot() {
    if (Owned(itemIndex) <= 0) return;
    PvpManager* pvp = PvpManager::inst();
    if (!pvp) return;
    int& slot = pvp->pvpItemIndexList[static_cast<std::size_t>(ItemSlot())];
    // The reference writes straight into the manager's list: with item 3 equipped, clicking 3
    // stores -1, while clicking 5 replaces 3 by 5.
    slot = slot == itemIndex ? -1 : itemIndex;
    if (PvpEquipPop* pop = owner.Get()) pop->InitializeEquipPanel();
}
