#pragma once
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBehaviour.h"

class ItemInfoButton;
class TextMeshPro_OutlineObject;

// One slot cell of the coin event: the reward of its sheet row, its price, and a cover for a bought slot or for
// one that is not next in line.
class EventItemObject final : public UiBehaviour {
public:
    // 0 normal, 1 locked.
    std::vector<std::string> bgList = {"event_slot_bg", "event_slot_bg_locked"};
    ObjectRef<Image> bgImage;
    ObjectRef<Image> itemImage;
    ObjectRef<TextMeshPro_OutlineObject> valueText;
    ObjectRef<TextMeshPro_OutlineObject> costText;
    ObjectRef<GameObject> receiveCoverImage;
    ObjectRef<GameObject> lockCoverImage;
    ObjectRef<ItemInfoButton> itemInfoButton;
    int slotIndex = -1;

    // A cell named after its slot under parent.
    static EventItemObject& Create(GameObject& parent, int index);
    // Coins slot costs: 100, and 100 more every five slots.
    static int GetCost(int slotIndex);

    void InitializeObject(int slotIndex);
    void InitializeObject();
    int GetCost() const { return GetCost(slotIndex); }
};
