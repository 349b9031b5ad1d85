#pragma once
#include <string>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/physics/BoxCollider2D.h"
#include "skills/strike/StrikeSkill.h"

// A puppy burrows out from under the upgrade panel and explodes beneath the first picked target, striking every
// enemy in the blast.
class BurrowStrike final : public StrikeSkill {
public:
    ObjectRef<BoxCollider2D> boxCollider2D;
    ObjectRef<GameObject> burrowStrike1SpineObject;
    ObjectRef<SkeletonAnimator> burrowStrike1SpineAnimation;
    ObjectRef<GameObject> burrowStrike2SpineObject;
    ObjectRef<SkeletonAnimator> burrowStrike2SpineAnimation;

    void Awake() override;
    void SkillReady() override;
    std::string GetInfo() override { return StrikeInfo(3); }
    void InitializeObject() override;

    void SearchTarget();
    void PlaySkill();
    void PlayExplosion();
    void Attack();
    void SetAnim1(const std::string& name);
    void SetAnim2(const std::string& name);
};
