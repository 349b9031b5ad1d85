/*
 * Builds one reward slot cell under a parent and returns its component with the widget references
 * filled in; amounts, states and the click handler come from the panel afterwards.
 */
#include "events/PlaytimeObject.h"

#include <string>

#include "engine/core/GameObject.h"
#include "growth/GrowthUi.h"
#include "ui/ItemSprites.h"

PlaytimeObject& PlaytimeObject::Create(GameObject& parent, int index) {
    GameObject& cell = GameObject::Create("playtimeObject" + std::to_string(index), &parent);
    GrowthUi::PlaceInGrid(RectTransform::Of(cell), index, "PlaytimePanel.slotGrid");
    PlaytimeObject& object = cell.AddComponent<PlaytimeObject>();
    object.backgroundImage = &GrowthUi::Picture("backgroundImage", cell, "playtime_slot_0", "PlaytimeObject.bg", false);
    object.rewardIcon = &GrowthUi::Picture("rewardIcon", cell, ItemSprites::Goods(0), "PlaytimeObject.icon", false);
    object.cover =
        &GrowthUi::Picture("cover", cell, "playtime_slot_claimed", "PlaytimeObject.cover", false).gameObject();
    object.rewardText = &GrowthUi::Label("rewardText", cell, "PlaytimeObject.reward");
    // The empty handler leaves the tap unbound; PlaytimePanel::Template adds a listener that
    // carries the slot index.
    Button& button = GrowthUi::TapButton("rewardBtn", cell, "playtime_button_0", "PlaytimeObject.button", {});
    object.rewardBtn = &button;
    object.rewardButtonText = &GrowthUi::Label("rewardButtonText", button.gameObject(), "PlaytimeObject.buttonText");
    // A new cell starts uncovered; the panel shows the cover once the slot's claim entry is set.
    object.cover->SetActive(false);
    return object;
}
