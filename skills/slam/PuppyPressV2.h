#pragma once
#include <string>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/physics/BoxCollider2D.h"
#include "skills/strike/StrikeSkill.h"

// One big puppy lands a short way ahead of the party and slams twice, the second time a little further back.
class PuppyPressV2 final : public StrikeSkill {
public:
    ObjectRef<BoxCollider2D> boxCollider;
    ObjectRef<GameObject> spineObject;
    ObjectRef<SkeletonAnimator> spineAnimation;

    void Awake() override;
    void SkillReady() override;
    std::string GetInfo() override { return StrikeInfo(1); }
    void InitializeObject() override;

    void PlaySkill();
    void Attack();
    void AfterAttack();

private:
    void Slam(float shiftX);
    void DetachHandlers();
    int eventHandler = -1;
    int completeHandler = -1;
};
