#pragma once
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBehaviour.h"

// One product icon of an alchemy card. The amount is not shown.
class MadeItemObject final : public UiBehaviour {
public:
    ObjectRef<Image> itemImage;

    // An icon under parent, hidden until initialised.
    static MadeItemObject& Create(GameObject& parent);
    // Type -1 hides the icon; gold, tickets and digs take their picture; any other type keeps the current one.
    void Initialize(int itemType, int itemIndex, int itemValue);
};
