#pragma once
#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "skills/strike/SkeletonHandlers.h"
#include "skills/strike/StrikeSkill.h"

class BoxCollider2D;

// One big bolt on the first enemy near the player's party, striking every monster under its box.
class ThunderStrike final : public StrikeSkill {
public:
    ObjectRef<GameObject> spineObject;
    ObjectRef<SkeletonAnimator> spineAnimation;
    // Only its shape is read: it is disabled, so no query or contact finds it.
    ObjectRef<BoxCollider2D> boxCollider;
    ObjectRef<NewEnemy> targetMonster;

    void Awake() override;
    void SkillReady() override;
    std::string GetInfo() override { return StrikeInfo(1); }
    void InitializeObject() override;

    void SearchTarget();
    void PlaySkill();
    void Attack();

private:
    void HandleAnimationStateEvent(const AnimationEvent& event);
    void HandleAnimationStateComplete(const TrackEntry& entry);

    SkeletonHandlers handlers;
};
