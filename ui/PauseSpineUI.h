/*
 * Looks the animator up each time the object is enabled and rewrites its time scale every Update,
 * so a value set elsewhere does not last.
 */
#pragma once
#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"

// Holds a UI animation's own time scale at 1.
class PauseSpineUI final : public Behaviour {
public:
    ObjectRef<SkeletonAnimator> thisSkelUI;

    void OnEnable() override { thisSkelUI = gameObject().GetComponent<SkeletonAnimator>(); }
    void Update() override {
        if (SkeletonAnimator* art = thisSkelUI.Get()) art->timeScale = 1.0f;
    }
};
