#pragma once
#include <deque>
#include <string>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector3.h"
#include "skills/storm/StormSkill.h"

class NewEnemy;

// A thundercloud that drifts right above the battlefield and drops lightning bolts at random spots below it; each
// bolt strikes the first enemy under it on its damage event. Bolts are kept for reuse.
class ThunderRain final : public StormSkill {
public:
    // Parent of the bolts, at the skill object's origin: a bolt's local position is its offset from the cloud.
    ObjectRef<GameObject> thunderPool;
    Prefab thunderPrefab;
    std::deque<ObjectRef<SkeletonAnimator>> thunderPoolQueue;
    std::deque<ObjectRef<SkeletonAnimator>> thunderUseQueue;
    std::deque<Vector3> thunderTargetPosQueue;
    float moveSpeed = 0.5f;
    float thunderTime = 0.0f;
    ObjectRef<NewEnemy> targetMonster;

    // The cloud keeps its own course while the world scrolls.
    void MoveObject(float /*speed*/) override {}
    void Awake() override;
    void Update() override;
    void SkillReady() override;
    std::string GetInfo() override;
    void InitializeObject() override;

    // Bolts made so far.
    int BoltCount() const { return thunderPool ? thunderPool->childCount() : 0; }

    // A bolt with its skeleton.
    static void BoltTemplate(GameObject& bolt);

protected:
    const char* SourceSkeleton() const override { return "skill_thunder_rain_cloud"; }

private:
    void StrikeThunder();
    void Attack();
    void ThunderAnimationState_Event(const AnimationEvent& event);
    void ThunderAnimationState_Complete(const TrackEntry& entry);
};
