#pragma once
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "skills/strike/StrikeSkill.h"

// Shows an aiming banner by the skill buttons, marks every picked target at once and shoots them one by one.
class AimShot final : public StrikeSkill {
public:
    ObjectRef<GameObject> spineObjectBG;
    ObjectRef<SkeletonAnimator> spineAnimationBG;
    std::vector<ObjectRef<GameObject>> spineObjectList;
    std::vector<ObjectRef<SkeletonAnimator>> spineAnimationList;

    void Awake() override;
    void Update() override;
    // Only while the caster's main puppy is attacking.
    bool CheckReady() override;
    void SkillReady() override;
    std::string GetInfo() override { return StrikeInfo(2); }
    void InitializeObject() override;

    void SearchTarget();
    void PlaySkill();
    void CallAim();
    void Attack();
    void SetAnim(const std::string& name);

private:
    void MarkAll();
    void OnMarkComplete(const TrackEntry& entry);
    void DetachMarkHandlers();
    std::vector<int> eventHandlers;
    std::vector<int> completeHandlers;
};
