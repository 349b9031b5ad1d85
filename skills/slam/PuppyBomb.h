#pragma once
#include <string>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/physics/BoxCollider2D.h"
#include "skills/strike/StrikeSkill.h"

// Throws a bomb ahead of the party; each of its blasts shakes the camera less than the one before.
class PuppyBomb final : public StrikeSkill {
public:
    ObjectRef<GameObject> spineObject;
    ObjectRef<SkeletonAnimator> spineAnimation;
    ObjectRef<BoxCollider2D> boxCollider2;
    float shakeCount = 1.0f;

    void Awake() override;
    void SkillReady() override;
    std::string GetInfo() override { return StrikeInfo(1); }
    void InitializeObject() override;

    void Attack();

private:
    void OnBlast();
    void DetachHandlers();
    int eventHandler = -1;
    int completeHandler = -1;
};
