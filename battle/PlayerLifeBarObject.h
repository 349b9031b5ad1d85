#pragma once
#include "engine/core/ObjectRef.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBehaviour.h"

// The party's life bar that hangs under the party, with a trailing bar that follows the gauge down smoothly.
class PlayerLifeBarObject final : public UiBehaviour {
public:
    ObjectRef<RectTransform> sizeParent;
    ObjectRef<RectTransform> leftRect;
    ObjectRef<RectTransform> rightRect;
    ObjectRef<RectTransform> hpRect;
    ObjectRef<RectTransform> clearSize;
    ObjectRef<RectTransform> backSizeParent;
    float moveSpeed = 2.0f;
    float moveClearTime = 0.0f;
    static constexpr float offsetPosY = -0.2f;

    // Full width less the two end caps.
    float midSizeWidth() const;
    void SetLifeGuage(double guage);
    void MoveLifeBar();
    void Update() override;
};
