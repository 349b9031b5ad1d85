#pragma once
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/UiBehaviour.h"

// One member of a collection set: its picture in its grade's frame and its level, red with a cover while the
// member is not yet above the set's level.
class CollectionUnitObject final : public UiBehaviour {
public:
    ObjectRef<RichText> levelText;
    ObjectRef<Image> gradeImage;
    ObjectRef<Image> itemImage;
    ObjectRef<GameObject> coverObject;

    // itemType is the member's equipment kind in the equipment tab, -1 elsewhere; tab is the pop-up's tab.
    void InitializeUnitObject(int tab, int itemType, int gradeIndex, int convertedIndex, int userUnitLevel,
                              int collectionLevel);
};
