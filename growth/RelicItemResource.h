#pragma once
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBehaviour.h"
#include "growth/RelicGoods.h"

class TextMeshPro_OutlineObject;

// One counter of the relic goods pop-up.
class RelicItemResource final : public UiBehaviour {
public:
    ObjectRef<Image> itemImage;
    ObjectRef<TextMeshPro_OutlineObject> countText;
    RelicGoods wanytype = RelicGoods::MysteryPiece;

    // The good's picture and "COUNT WORD " in plain digits.
    void InitializeData();
};
