#pragma once
#include <cstdint>
#include <string>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/SkeletonAnimator.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/RoutineHandle.h"

class PlayerFrame;
class SkillManager;

// A party puppy on the battlefield: finds a target by overlap, times its attacks, rolls the damage of a normal
// hit and reacts to its animation's news. The main puppy and the two sub puppies derive from it.
class Character : public Behaviour {
public:
    float attackSpeedRate = 1.0f;
    float attackRange = 2.5f;
    // The object of the enemy (its NewEnemy) the current attack aims at.
    ObjectRef<GameObject> currentEnemy;
    double unitAttackDamage = 0.0;
    double unitCriticalDamage = 0.0;
    double UnitLife = 0.0;
    float currentAttackDelay = 0.0f;
    float nextAttackDelay = 0.0f;
    bool isPvpPlayer = false;
    bool isNeutralization = false;
    bool isAttackable = true;
    ObjectRef<SkeletonAnimator> skeleton;
    bool isInitializeHandler = false;
    // The party this puppy fights for; when unset the player's party.
    ObjectRef<PlayerFrame> ownerParty;

    int32_t UnitIndex() const { return unitIndex; }
    double TotalAttackDamage() const { return totalAttackDamage; }
    float TotalCriticalDamage() const { return totalCriticalDamage; }
    bool AttackMode() const { return attackMode; }
    void SetAttackMode(bool value) { attackMode = value; }
    bool IsCritical() const { return isCritical; }
    bool IsAlive() const { return isAlive; }
    void SetIsAlive(bool value) { isAlive = value; }

    // The creation step: takes the first child's animation and installs the handlers.
    void Awake() override;
    virtual float GetAttackDelay();
    virtual void SpineAnimationHandleEvent(TrackEntry& trackEntry, const AnimationEvent& e);
    virtual void SpineAnimationHandleComplete(TrackEntry& trackEntry);
    virtual void TakeDamage(double damage, GameObject* target, bool isCritical);
    virtual int GetSlotIndex() const = 0;
    virtual void Initialize();
    virtual void ChangePuppy(int index);
    virtual void UpdateUnitStatus();
    virtual void UpdateTotalStatus(float attackDamageRate, float criticalDamageRate, float totalBaseAttack,
                                   float totalBaseCriticalDamage);

    PlayerFrame* TargetPlayer() const;
    SkillManager* TargetSkillManager() const;
    bool AttackProcess();
    int64_t GetTotalDamage();
    bool IsCriticalAttack();
    void StopRunning();
    void SetAttackable(bool attackable) { isAttackable = attackable; }
    std::string GetAnimationName() const;
    void SetAttackDamageAfterUpdate(float rate) { totalAttackDamage *= rate; }
    void SetAttackSpeedAfterUpdate(float rate) { attackSpeedRate *= rate; }
    void InteractionCheck() {}
    // Tests: the totals the stat pass would give.
    void SetTotalsForTests(double attack, float criticalDamage) {
        totalAttackDamage = attack;
        totalCriticalDamage = criticalDamage;
    }

protected:
    // The hit shake: 0.1 s of unscaled time (pauses excluded) of the animation jittering while the world is pushed.
    void StartHitShake();
    void StopHitShake();
    void InstallHandlers();
    SkeletonAnimator* FindSkeleton();
    void LoadPuppySkeleton();
    // Takes a pooled missile, aims it at the current enemy and lets it fly.
    void FireMissile(bool bonus, float damageRatio);
    // Plays name looped on track 0 when the animation exists; quiet otherwise.
    void PlayLoop(const char* name);
    // Main puppy or sub puppy: the mate that walks beside it.
    void PlayMate(const char* name, bool loop);

    int32_t unitIndex = -1;
    double totalAttackDamage = 0.0;
    float totalCriticalDamage = 0.0f;
    bool attackMode = false;
    bool isCritical = false;
    bool isAlive = true;
    RoutineHandle shakeRoutine;

private:
    Routine HitShake();
    void OnAnimationStart(TrackEntry& entry);
};
