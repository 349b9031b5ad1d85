#pragma once
#include <deque>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "skills/strike/StrikeSkill.h"

class BulletObject;

// Sets up a turret beside the party that shoots arcing bullets at the nearest enemy in range until its time is up.
// Its bullets are its own: made only when none is idle, and reused.
class PuppyTurret final : public StrikeSkill {
public:
    ObjectRef<GameObject> spineObject;
    ObjectRef<SkeletonAnimator> spineAnimation;
    ObjectRef<GameObject> bulletPool;
    ObjectRef<NewEnemy> targetMonster;
    Prefab bulletPrefab;
    std::deque<ObjectRef<BulletObject>> bulletPoolQueue;
    std::vector<ObjectRef<BulletObject>> bulletUseList;
    float attackRange = 5.0f;
    std::string animname;

    static constexpr const char* END = "end";
    static constexpr const char* IDLE = "idle";
    static constexpr const char* ATTACK = "attack";
    static constexpr const char* EFFECT = "effect";
    static constexpr const char* START = "start";

    void Awake() override;
    void Update() override;
    void SkillReady() override;
    std::string GetInfo() override { return StrikeInfo(2); }
    void InitializeObject() override;
    // The world drift, which also carries the points the bullets fly to.
    void MoveObject(float speed) override;

    void SetAnim(int track, const std::string& name, bool loop);
    void SearchTarget();
    void ShootingBullet();
    // A bullet's hit on enemy.
    void Attack(NewEnemy* enemy);
    void EnqueueBullet(BulletObject& bullet);

    // Bullets made so far.
    int MadeBullets() const { return madeBullets; }

private:
    void DetachHandlers();
    int completeHandler = -1;
    int eventHandler = -1;
    int endHandler = -1;
    int madeBullets = 0;
};
