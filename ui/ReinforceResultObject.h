#pragma once
#include <string>

#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBehaviour.h"

class GameObject;

// One row of the bulk level-up result: the unit's picture on its grade frame, and its old and new level.
class ReinforceResultObject final : public UiBehaviour {
public:
    ObjectRef<Image> gradeImage;
    ObjectRef<Image> itemImage;
    ObjectRef<Text> levelText;

    static void Template(GameObject& root);

    void InitializeObject(int itemType, int equipmentType, int gradeIndex, int convertedIndex, int previousLevel,
                          int resultLevel);
    // The old level, then the new one in green; the arrow between them is part of the row's art.
    static std::string LevelText(int previousLevel, int resultLevel);

    // The scene's art lists, named after the list and the position in it.
    static std::string GradeSprite(int gradeIndex);
    // Empty for an equipment type outside 0 to 2 or an item type outside 0 to 3: the picture stays as it was.
    static std::string ItemSprite(int itemType, int equipmentType, int convertedIndex);
};
