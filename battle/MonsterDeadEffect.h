#pragma once
#include "engine/anim/FrameAnimator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"

// The puff where a monster dies: plays "Dead" and returns to its pool after ANIMATION_TIME.
class MonsterDeadEffect final : public Behaviour {
public:
    static constexpr float ANIMATION_TIME = 0.433f;

    ObjectRef<FrameAnimator> animator;
    float timer = 0;
    // A boss's puff is drawn twice as large.
    float uniformScale = 1.0f;

    static void Template(GameObject& root);

    void OnEnable() override;
    void Update() override;
};
