/*
 * Builds and draws one slot of the coin event. Create makes the widgets once;
 * InitializeObject(index) binds the cell to a slot, and the version without arguments redraws it
 * from the table row and the saved currentIndex. That index alone decides whether the slot looks
 * bought, open or locked.
 */
#include "events/EventItemObject.h"

#include "data/DBManager.h"
#include "data/Data.h"
#include "engine/core/GameObject.h"
#include "growth/GrowthUi.h"
#include "ui/ItemInfoButton.h"
#include "ui/ItemSprites.h"
#include "ui/UiLayout.h"

namespace {
constexpr int PriceStep = 5;
constexpr int PriceRise = 100;
const Color LockedTint{0.8f, 0.65f, 0.4f, 1.0f};

// Rejects the unbound slot index -1 as well as one past the table, so callers get null instead of
// a bad read.
const OpenEventItemInfo* Row(int slotIndex) {
    const DBManager* db = DBManager::Instance();
    if (!db || slotIndex < 0 || slotIndex >= static_cast<int>(db->openEventItemInfoList.size())) return nullptr;
    return &db->openEventItemInfoList[static_cast<std::size_t>(slotIndex)];
}

// The cases are the item types that EventCurrencyGrant::Pay accepts, so a new type needs an entry
// in both. Other types give an empty name, which leaves the cell's picture as it is.
std::string Picture(const OpenEventItemInfo& row) {
    switch (row.itemType) {
        case 0:
            return ItemSprites::Goods(0);
        case 1:
            return ItemSprites::Goods(1);
        case 6:
            return ItemSprites::SummonTicket(row.itemIndex);
        case 8:
            return ItemSprites::DungeonTicket(row.itemIndex);
        case 10:
            return ItemSprites::Goods(2);
        default:
            return {};
    }
}
}  // namespace

EventItemObject& EventItemObject::Create(GameObject& parent, int index) {
    GameObject& cell = GameObject::Create("eventItem" + std::to_string(index), &parent);
    GrowthUi::PlaceInGrid(RectTransform::Of(cell), index, "OpenEventPop.slotGrid");
    EventItemObject& item = cell.AddComponent<EventItemObject>();
    item.bgImage = &GrowthUi::Picture("bgImage", cell, item.bgList[0], "EventItemObject.bg", false);
    item.itemImage = &GrowthUi::Picture("itemImage", cell, ItemSprites::Goods(0), "EventItemObject.item", false);
    item.receiveCoverImage =
        &GrowthUi::Picture("receiveCoverImage", cell, "event_slot_received", "EventItemObject.bg", false).gameObject();
    item.lockCoverImage =
        &GrowthUi::Picture("lockCoverImage", cell, "event_slot_lock", "EventItemObject.lock", false).gameObject();
    // In front of the covers: a bought slot still shows what it paid.
    item.valueText = &GrowthUi::Label("valueText", cell, "EventItemObject.value");
    item.costText = &GrowthUi::Label("costText", cell, "EventItemObject.cost");
    Image& info = GrowthUi::Picture("itemInfoButton", cell, "info_button", "EventItemObject.info");
    item.itemInfoButton = &info.gameObject().AddComponent<ItemInfoButton>();
    // The info button shares the cell's item image, so it must be linked after itemImage is made.
    item.itemInfoButton->icon = item.itemImage;
    info.gameObject().AddComponent<Button>().onClick.AddListener(
        GrowthUi::On(*item.itemInfoButton, [](ItemInfoButton& b) { b._OnClick(); }));
    // Both covers start hidden; InitializeObject shows at most one of them.
    item.receiveCoverImage->SetActive(false);
    item.lockCoverImage->SetActive(false);
    return item;
}

int EventItemObject::GetCost(int slotIndex) {
    // The integer division comes first and makes the steps: slots 0 to 4 give 0 * 100 + 100 = 100,
    // slot 5 gives 200, and slot 12 gives 2 * 100 + 100 = 300.
    return slotIndex / PriceStep * PriceRise + PriceRise;
}

void EventItemObject::InitializeObject(int index) {
    slotIndex = index;
    // The info button is set up only when the slot is bound, since its item depends on the row and
    // not on buying progress.
    if (const OpenEventItemInfo* row = Row(slotIndex))
        if (ItemInfoButton* info = itemInfoButton.Get()) info->Setup(row->itemInfoType, std::to_string(row->itemIndex));
    InitializeObject();
}

void EventItemObject::InitializeObject() {
    const OpenEventItemInfo* row = Row(slotIndex);
    if (row) {
        const std::string picture = Picture(*row);
        if (Image* image = itemImage.Get(); image && !picture.empty()) image->sprite = picture;
        if (TextMeshPro_OutlineObject* value = valueText.Get()) value->SetText(std::to_string(row->itemValue));
    }
    // The price comes from the slot index alone, so it is written even when the table has no row.
    if (TextMeshPro_OutlineObject* cost = costText.Get()) cost->SetText(std::to_string(GetCost()));
    // Everything returns to the open look first. Without this, a cell that was locked at the last
    // draw would keep its tint and cover after its turn came.
    if (Image* bg = bgImage.Get()) {
        bg->sprite = bgList[0];
        bg->color = Color::white();
    }
    if (GameObject* cover = receiveCoverImage.Get()) cover->SetActive(false);
    if (GameObject* cover = lockCoverImage.Get()) cover->SetActive(false);
    // With currentIndex 3, slots 0 to 2 get the received cover, slot 3 stays open and slot 4
    // onward is locked.
    const int current = Data::pbData.openEventData.currentIndex;
    if (slotIndex < current) {
        if (GameObject* cover = receiveCoverImage.Get()) cover->SetActive(true);
    } else if (slotIndex > current) {
        if (GameObject* cover = lockCoverImage.Get()) cover->SetActive(true);
        if (Image* bg = bgImage.Get()) {
            bg->sprite = bgList[1];
            bg->color = LockedTint;
        }
    }
}
