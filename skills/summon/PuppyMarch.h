#pragma once
#include <string>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/physics/BoxCollider2D.h"
#include "skills/strike/StrikeSkill.h"

// A line of puppies marches in from the left edge for the row's duration, stomping the ground under them every
// half delay and shaking the screen while they are in view; they sprint through the last second.
class PuppyMarch final : public StrikeSkill {
public:
    ObjectRef<GameObject> spineObject;
    ObjectRef<SkeletonAnimator> spineAnimation;
    // The march box; the hit box is half its size.
    ObjectRef<BoxCollider2D> boxCollider;
    float moveSpeed = 3.0f;
    float shakeTime = 0.0f;

    static constexpr float MarchSpeed = 4.0f;
    static constexpr float SprintSpeed = 10.0f;
    static constexpr float StartX = -3.0f;
    // Past this x the march is out of view: no more shakes.
    static constexpr float ShakeUntilX = 5.0f;
    static constexpr float ShakeEvery = 0.5f;

    void Awake() override;
    void Update() override;
    void SkillReady() override;
    std::string GetInfo() override { return StrikeInfo(3); }
    void InitializeObject() override;

    void PlaySkill();
    void Attack();
};
