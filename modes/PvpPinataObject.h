#pragma once
#include <cstdint>
#include <vector>

#include "battle/NewEnemy.h"
#include "engine/core/ObjectRef.h"

class MonsterLifeBarObject;

// The target of one lane of the PvP race. Every hit takes one life, whatever its damage (two on the player's
// pinata during a stone throw); the first pinata to break decides the match. Pinatas cannot be healed.
class PvpPinataObject final : public NewEnemy {
public:
    int64_t totalHp = 100;
    int64_t currentHp = 100;
    bool isDead = false;
    bool isActive = false;
    // 0 the player's pinata, 1 the rival's: the winner its break reports.
    int index = 0;
    float damageTime = 0.0f;
    // Skill hit effects by skill table position.
    std::vector<ObjectRef<SkeletonAnimator>> skillHitSpineList;
    ObjectRef<MonsterLifeBarObject> lifeBarObject;

    static constexpr float StartX = 18.0f;
    static constexpr float HurtPause = 0.5f;

    void Awake() override;
    void Update() override;
    void TakeDamage(double damage, int skillIndex, bool isCritical) override;
    void Recovery(float) override {}
    void Recovery(double) override {}

    void Initialize();
    void MoveObject(float speed);
    void Dead() { isDead = true; }

private:
    bool reported = false;
    // World units between the pinata's point and its life bar, from the layout table.
    float lifeBarAbove = 0.0f;
    void FollowLifeBar();
};
