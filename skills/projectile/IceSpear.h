#pragma once
#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/physics/TriggerHandler.h"
#include "skills/strike/SkeletonHandlers.h"
#include "skills/strike/StrikeSkill.h"

// A spear forms beside the party, then flies right for one pass of its flight loop and strikes every monster its
// trigger meets on the way, whatever the layer.
class IceSpear final : public StrikeSkill, public TriggerHandler {
public:
    static constexpr float FlightSpeed = 10.0f;

    ObjectRef<GameObject> startSpineObject;
    ObjectRef<SkeletonAnimator> startSpineAnimation;
    ObjectRef<GameObject> projectileSpineObject;
    ObjectRef<SkeletonAnimator> projectileSpineAnimation;
    bool isShooting = false;

    void Awake() override;
    void Update() override;
    void SkillReady() override;
    std::string GetInfo() override { return StrikeInfo(1); }
    void InitializeObject() override;
    void OnTriggerEnter2D(Collider2D& other) override;

private:
    void HandleAnimationStateComplete(TrackEntry& entry);

    SkeletonHandlers startHandlers;
    SkeletonHandlers projectileHandlers;
};
