#pragma once
#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"

// The animated clear banner over the HUD: plays once each time it is switched on and hides itself after a second.
class ClearDungeonPanel final : public Behaviour {
public:
    static constexpr double ShownSeconds = 1.0;

    ObjectRef<SkeletonAnimator> skeleton;

    // The banner object, inactive; the scene builder hands it to the HUD.
    static GameObject& Create(GameObject* parent);
    // Shows or hides the HUD's clear banner.
    static void SetVisible(bool shown);

    void OnEnable() override;

private:
    Routine HideLater();
};
