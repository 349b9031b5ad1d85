/*
 * Builds a hidden picture for one alchemy product and later shows or hides it by item type,
 * choosing the sprite from the shared item sprites.
 */
#include "growth/MadeItemObject.h"

#include "engine/core/GameObject.h"
#include "ui/ItemSprites.h"
#include "ui/UiLayout.h"

MadeItemObject& MadeItemObject::Create(GameObject& parent) {
    GameObject& object = GameObject::Create("itemSlot", &parent);
    Image& image = object.AddComponent<Image>();
    image.sprite = "alchemy_item";
    // Taps pass through the icon to whatever lies beneath it.
    image.raycastTarget = false;
    UiLayout::Place(image.rectTransform(), "AlchemyPanel.itemSlot");
    MadeItemObject& icon = object.AddComponent<MadeItemObject>();
    icon.itemImage = &image;
    object.SetActive(false);
    return icon;
}

void MadeItemObject::Initialize(int itemType, int itemIndex, int /*itemValue*/) {
    if (itemType == -1) {
        gameObject().SetActive(false);
        return;
    }
    Image* image = itemImage.Get();
    // A lost image only skips the choice of sprite; the object is still shown below. Types that
    // use itemIndex pick one picture of a set, the others have a fixed one.
    if (image) {
        switch (itemType) {
            case 0:
                image->sprite = ItemSprites::Goods(0);
                break;
            case 6:
                image->sprite = ItemSprites::SummonTicket(itemIndex);
                break;
            case 8:
                image->sprite = ItemSprites::DungeonTicket(itemIndex);
                break;
            case 10:
                image->sprite = ItemSprites::Goods(2);
                break;
            default:
                break;
        }
    }
    gameObject().SetActive(true);
}
