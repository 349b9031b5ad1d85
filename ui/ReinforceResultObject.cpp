/*
 * Builds a result row and fills it from plain numbers. InitializeObject turns the type, grade and
 * position into sprite names made of a list name and an index, and the two levels into one
 * coloured text. The name and text helpers are static and keep no state, so a row can be filled
 * again at any time with another unit's values.
 */
#include "ui/ReinforceResultObject.h"

#include "engine/core/GameObject.h"
#include "engine/text/Formatter.h"
#include "ui/UiLayout.h"

namespace {
constexpr const char* LevelFormat = "{0}    <color=#34BE8A>   {1}</color>";

// Joins the two with an underscore: "mateSpriteList" and 4 give "mateSpriteList_4". The position
// is not checked against the list's length.
std::string Listed(const char* list, int position) {
    return std::string(list) + "_" + std::to_string(position);
}

Image& AddImage(GameObject& parent, const char* name, const char* layoutKey) {
    Image& image = GameObject::Create(name, &parent).AddComponent<Image>();
    // Row pictures take no taps or drags; these go to whatever lies behind them.
    image.raycastTarget = false;
    UiLayout::Place(image.rectTransform(), layoutKey);
    return image;
}
}  // namespace

void ReinforceResultObject::Template(GameObject& root) {
    root.name = "ReinforceResultObject";
    ReinforceResultObject& row = root.AddComponent<ReinforceResultObject>();
    UiLayout::Place(row.rectTransform(), "ReinforceResultObject");
    Image& grade = AddImage(root, "gradeImage", "ReinforceResultObject.gradeImage");
    // The item picture is a child of the grade frame, so it draws over the frame and moves with
    // it.
    Image& item = AddImage(grade.gameObject(), "itemImage", "ReinforceResultObject.itemImage");
    Text& level = GameObject::Create("levelText", &root).AddComponent<Text>();
    level.raycastTarget = false;
    UiLayout::Place(level.rectTransform(), "ReinforceResultObject.levelText");
    row.gradeImage = &grade;
    row.itemImage = &item;
    row.levelText = &level;
}

// Levels 10 and 25 give "10", a gap and a green 25; the spaces in the format leave the room
// between them.
std::string ReinforceResultObject::LevelText(int previousLevel, int resultLevel) {
    return Formatter::Format(LevelFormat, {previousLevel, resultLevel});
}

std::string ReinforceResultObject::GradeSprite(int gradeIndex) {
    return Listed("grade_sprite_list", gradeIndex);
}

std::string ReinforceResultObject::ItemSprite(int itemType, int equipmentType, int convertedIndex) {
    // The order must match the equipment type numbers: 0 weapon, 1 armour, 2 accessory.
    static constexpr const char* EquipmentLists[] = {"weaponSpriteList", "armorSpriteList", "accessorySpriteList"};
    switch (itemType) {
        case 0:
            return Listed("puppySpriteList", convertedIndex);
        case 1:
            return Listed("mateSpriteList", convertedIndex);
        case 2:
            // Equipment type is looked at only for item type 2, and is checked before it indexes
            // the array. Item type 2 with equipment type 1 and index 7 gives "armorSpriteList_7".
            if (equipmentType < 0 || equipmentType > 2) return {};
            return Listed(EquipmentLists[equipmentType], convertedIndex);
        case 3:
            return Listed("skillSpriteList", convertedIndex);
        default:
            return {};
    }
}

// Each part is filled only if its reference is set, so a row lacking one still shows the others.
void ReinforceResultObject::InitializeObject(int itemType, int equipmentType, int gradeIndex, int convertedIndex,
                                             int previousLevel, int resultLevel) {
    if (Image* grade = gradeImage.Get()) grade->sprite = GradeSprite(gradeIndex);
    const std::string item = ItemSprite(itemType, equipmentType, convertedIndex);
    // An empty name is not assigned; a row used before then keeps its earlier picture, while its
    // grade and level still change.
    if (Image* image = itemImage.Get(); image && !item.empty()) image->sprite = item;
    if (Text* text = levelText.Get()) text->text = LevelText(previousLevel, resultLevel);
}
