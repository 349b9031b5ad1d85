#pragma once
#include <vector>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "skills/strike/SkeletonHandlers.h"
#include "skills/strike/StrikeSkill.h"

// A chain of bolts: one cast picks its targets around the caster, then calls one bolt every delay; each bolt hits
// its slot's enemy, or whatever stands under it, at its damage moment. The last bolt's end resets the skill.
class ChainThunder : public StrikeSkill {
public:
    std::vector<ObjectRef<GameObject>> spineObjectList;
    std::vector<ObjectRef<SkeletonAnimator>> spineAnimationList;

    void Awake() override;
    void Update() override;
    void SkillReady() override;
    std::string GetInfo() override { return StrikeInfo(1); }
    void InitializeObject() override;

    void SearchTarget();
    void PlaySkill();
    void CallThunder();
    void Attack();

protected:
    // Which colliders of the pick fill the target slots.
    virtual HitFilter PickFilter() const = 0;
    // The shape rows of this class: "<Class>.bolts" and "<Class>.targets".
    virtual const char* ShapeKey() const = 0;

private:
    void HandleAnimationStateEvent(const AnimationEvent& event);
    void HandleAnimationStateComplete(const TrackEntry& entry);
    NewEnemy* Victim() const;

    std::vector<SkeletonHandlers> handlers;
};
