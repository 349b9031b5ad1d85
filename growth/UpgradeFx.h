#pragma once
#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/Vector2.h"

// The burst over an upgrade row's icon: one of three patterns, in the skin of the row's upgrade. It goes back to
// the upgrade panel's pool two seconds after it starts.
class UpgradeFx final : public UiBehaviour {
public:
    static constexpr double LifeSeconds = 2.0;
    static constexpr const char* Owner = "upgrade_fx";

    ObjectRef<SkeletonAnimator> upgradeFxGraphic;

    // A negative index does nothing.
    void InitializeFx(int index, Vector2 position);
    // Chains the patterns: 1 goes on to 2, 2 to 3.
    void UpgradeFxCompleteHandler(TrackEntry& trackEntry);
    Routine DelayedDestroy();

    // The skin of an upgrade's effects: "1" to "5" for the five main upgrades, the plus rows share attack's and
    // life's.
    static std::string SkinOf(int index);
};
