#pragma once
#include <cstdint>
#include <vector>

#include "battle/NewEnemy.h"
#include "data/ItemObjectInfo.h"

// The boss dungeon's one opponent. It has no life: the fight lasts bossPlayTime, grows stronger in three phases of
// ten seconds, strikes the main character with a basic attack and from phase 2 with two skills, pays experience
// and gold by the damage it takes and drops a random piece of equipment every 2.9 s.
class Boss_devil_dog final : public NewEnemy {
public:
    static constexpr float BOSS_REWARD_INTERVAL = 2.9f;

    bool isBossReady = false;
    bool isInitializeBoss = false;
    bool isBossEnd = false;
    float bossPlayTime = 30;
    float bossExpPer = 0.001f;
    float bossGoldPer = 0.001f;
    int phase = 1;
    std::vector<bool> isPhaseCompleted{true, false, false};
    bool isAttacking = false;
    double TotalDamage = 0;
    int64_t TotalExp = 0;
    int64_t TotalGold = 0;
    std::vector<ItemObjectInfo> itemObjectInfoList;
    // Drops of this fight.
    int rewardCount = 0;
    double baseAttackDamage = 100;
    float baseCriticalRate = 15;
    float baseCriticalDamage = 50;
    float baseAttackSpeed = 1;
    int skillActiveCount = 5;
    float damageDelayCount = 3;
    float phasePer = 1;
    double AttackDamage = 0;
    float CriticalPercent = 0;
    float AttackSpeed = 0;
    int attackCount = 0;
    float CurrentBossTimer = 0;
    bool isTakeDamged = false;
    float currentRewardTimer = 0;
    float currentDamageDelayTimer = 0;
    std::vector<ObjectRef<SkeletonAnimator>> skillHitSpineList;
    ObjectRef<SkeletonAnimator> bossSpineObject;
    ObjectRef<SkeletonAnimator> attackSpineObject;
    std::vector<ObjectRef<SkeletonAnimator>> skillSpineObjectList;

    // The boss with its body, its attack and two skill effects and five hit effects.
    static void Template(GameObject& root);

    float BossPlayTime() const { return bossPlayTime; }
    void InitializeBoss();
    void MoveObject(float speed);
    bool IsCriticalAttack() const;
    // One random equipment reward of the kind the fight drops, not added to any list.
    static ItemObjectInfo GetExternalRandomItem();

    void Awake() override;
    void Start() override;
    void Update() override;
    void TakeDamage(double damage, int skillIndex, bool isCritical) override;
    void Recovery(float value) override;
    void Recovery(double value) override;

    void CheckPhase();
    void UpdateBossStat();
    void CheckAttack();
    void GetRandomItem();

private:
    // The strike of one effect: factor drawn in [minFactor, maxFactor].
    void Strike(float minFactor, float maxFactor);
    void RegisterHandlers();
    bool handlersRegistered = false;
};
