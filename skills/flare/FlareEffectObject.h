#pragma once
#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"

// A flare's burst: plays "hit" once each time it is shown and hides itself when that completes.
class FlareEffectObject final : public Behaviour {
public:
    ObjectRef<SkeletonAnimator> skeletone;

    // The burst with its graphic, hidden.
    static void Template(GameObject& root);

    void Awake() override;
    void OnEnable() override;
};
