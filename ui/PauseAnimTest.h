#pragma once
#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"

// Keeps an animation at normal speed while the game is held at a near-zero time scale for a pause claim.
class PauseAnimTest final : public Behaviour {
public:
    ObjectRef<SkeletonAnimator> thisSkel;
    ObjectRef<SkeletonAnimator> thisSkelUI;

    // The inverse of the pause claim's engine time scale.
    static constexpr float PauseClaimScale = 1'000'000.0f;

    void OnEnable() override;
    void Update() override;
};
