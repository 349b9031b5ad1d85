#pragma once
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "skills/strike/StrikeSkill.h"

// Drops a row of puppies one after another, one every delay, each slamming the ground under its picked target.
class PuppyPress final : public StrikeSkill {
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
    void CallPress();
    // The hit pass of press k's box.
    void Attack(int k);

private:
    void OnPressComplete(const TrackEntry& entry);
    void DetachHandlers();
    std::vector<int> eventHandlers;
    std::vector<int> completeHandlers;
};
