#pragma once
#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/Vector2.h"

// The flash over a whole upgrade row, in the skin of the row's upgrade; back to the pool two seconds after it starts.
class UpgradeBoxFx final : public UiBehaviour {
public:
    static constexpr const char* Owner = "upgrade_box_fx";

    ObjectRef<SkeletonAnimator> upgradeFxGraphic;

    // A negative index does nothing.
    void InitializeBoxFx(int index, Vector2 position);
    Routine DelayedDestroy();
};
