/*
 * Draws one member cell from values its CollectionObject has already looked up; it reads neither
 * the save nor the tables, so it must be called again whenever a level changes.
 */
#include "growth/CollectionUnitObject.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/text/Formatter.h"
#include "ui/ItemSprites.h"

void CollectionUnitObject::InitializeUnitObject(int tab, int itemType, int gradeIndex, int convertedIndex,
                                                int userUnitLevel, int collectionLevel) {
    if (Image* grade = gradeImage.Get()) grade->sprite = ItemSprites::Grade(gradeIndex);
    std::string picture;
    switch (tab) {
        case 0:
            picture = ItemSprites::Puppy(convertedIndex);
            break;
        case 1:
            picture = ItemSprites::Mate(convertedIndex);
            break;
        case 2:
            picture = ItemSprites::Equipment(itemType, convertedIndex);
            break;
        case 3:
            picture = ItemSprites::Skill(convertedIndex);
            break;
        // An unknown tab leaves after the grade frame is set, so the picture, level text and cover
        // keep their earlier state.
        default:
            Debug::LogError("Set item sprite error !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
            return;
    }
    if (Image* item = itemImage.Get()) item->sprite = picture;
    // Strict, like CollectionObject::IsCollectedAll: with the set at level 3, a member at 3 is red
    // and covered, and one at 4 is white and uncovered.
    const bool above = collectionLevel < userUnitLevel;
    if (RichText* level = levelText.Get()) {
        level->text =
            Formatter::Format(above ? "<color=white>Lv.{0}</color>" : "<color=#EA3E3C>Lv.{0}</color>", {userUnitLevel});
    }
    if (GameObject* cover = coverObject.Get()) cover->SetActive(!above);
}
