#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector3.h"
#include "skills/strike/StrikeSkill.h"

class NewEnemy;

// Fans six homing flares out from behind the party. Each seeks a monster, turns onto it, chases it and bursts on
// contact for the skill's damage; with none in reach it circles the party. A flare lives at most ten seconds.
class Flare final : public StrikeSkill {
public:
    static constexpr int FlaresPerCast = 6;

    ObjectRef<GameObject> flarePool;
    ObjectRef<GameObject> effectPool;
    Prefab flarePrefab;
    Prefab effectPrefab;
    std::deque<ObjectRef<SkeletonAnimator>> flarePoolQueue;
    std::vector<ObjectRef<GameObject>> flareUseList;
    std::vector<ObjectRef<GameObject>> flareEffectList;

    void Awake() override;
    // Only the bursts scroll with the world; the flares steer on their own.
    void MoveObject(float speed) override;
    void SkillReady() override;
    std::string GetInfo() override;
    void InitializeObject() override;

    // A burst at position, with the skill's sound and a shake.
    void GenerateEffect(Vector3 position);
    // Back into the pool, hidden; nothing for an object that is not a flare.
    void StorageFlare(GameObject& flare);
    // One hit on enemy; nothing without one.
    void Attack(NewEnemy* enemy);

    // Flares made so far.
    int FlareCount() const { return flarePool ? flarePool->childCount() : 0; }

private:
    void SummonFlare();
};
