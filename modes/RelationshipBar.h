#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/RectTransform.h"

// A mate's relationship bar: two end caps and a middle part that fills level / 10 of the width between them. The
// widths are measured from the rects each time the bar is drawn.
struct RelationshipBar {
    static constexpr int MaxLevel = 10;

    ObjectRef<RectTransform> fullRect;
    ObjectRef<RectTransform> leftRect;
    ObjectRef<RectTransform> rightRect;
    ObjectRef<RectTransform> midRect;
    float fullSizeWidth = 0;
    float leftSizeWidth = 0;
    float rightSizeWidth = 0;
    float midSizeWidth = 0;

    // The bar's parts under parent, placed by the layout rows layoutPrefix + ".bar", ".barLeft", ".barRight" and
    // ".barMid".
    void Build(GameObject& parent, const std::string& layoutPrefix);
    void Draw(int relationshipLevel);
    // "{0}%" of level × 10.
    static std::string Percent(int relationshipLevel);
};
