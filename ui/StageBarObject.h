#pragma once
#include "engine/core/ObjectRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBehaviour.h"

class GameObject;

// The wave progress bar: the middle piece between the two end caps grows with the stage's progress.
class StageBarObject final : public UiBehaviour {
public:
    ObjectRef<Image> StageGuage;
    ObjectRef<RectTransform> sizeParent;
    ObjectRef<RectTransform> stageRect;
    ObjectRef<RectTransform> leftRect;
    ObjectRef<RectTransform> rightRect;

    // The bar named "stageBarObject" under parent, filling it.
    static StageBarObject& Create(GameObject& parent);

    // The middle piece takes guage times the room between the caps, keeping its height.
    void SetStageGuage(double guage);

    float midSizeWidth() const;
    float fullSizeWidth() const;
    float leftSizeWidth() const;
    float rightSizeWidth() const;
};
