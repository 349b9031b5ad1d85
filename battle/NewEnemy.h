#pragma once
#include <string>
#include <vector>

#include "battle/AttackPassive.h"
#include "engine/anim/MaterialPropertyBlock.h"
#include "engine/anim/MeshRenderer.h"
#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Color.h"

// Everything the party can hit: move speed, attack speed and attack damage with their bases, the timed debuffs
// that lower them, and the hit feedback (a tint flash and a short shake of the skeleton).
class NewEnemy : public Behaviour {
public:
    enum class DEBUFF_TYPE { MARKING = -1, ATTACK_DAMAGE = 0, ATTACK_SPEED = 1, MOVE_SPEED = 2 };

    // One named, timed debuff; one entry per name.
    struct Debuff {
        std::string name;
        DEBUFF_TYPE type = DEBUFF_TYPE::MARKING;
        // Subtracted from the stat as it stands (not a percentage).
        float value = 0;
        float time = 0;
        int stack = 1;
    };

    float MONSTER_MIN_SPEED = 0.1f;
    float monsterOriginMoveSpeed = 0.5f;
    float monsterMoveSpeed = 0.5f;
    // A monster waits 1 / monsterAttackSpeed seconds between attacks.
    float monsterAttackSpeed = 1.0f;
    double monsterAttackDamage = 0;
    double monsterOriginAttackDamage = 0;
    float shakeIntensity = 0.1f;
    // (1, 1, 1) until the first shake records the rest position.
    Vector3 originSpinePos{1.0f, 1.0f, 1.0f};
    std::vector<Debuff> monsterDebuffList;
    ObjectRef<SkeletonAnimator> skeleton;
    RoutineHandle shakeCoroutine;
    ObjectRef<MeshRenderer> meshRenderer;
    MaterialPropertyBlock* materialPropertyBlock = nullptr;
    double flashWait = 0.05;
    Color flashColor{0.7f, 0.7f, 0.7f, 1.0f};

    ~NewEnemy() override;

    // Counts the debuff timers down; derived classes call it first.
    void Update() override;
    // The base only plays the hit feedback. skillIndex is the skill's table index, -1 for a normal attack.
    virtual void TakeDamage(double damage, int skillIndex, bool isCritical);
    virtual void Recovery(float value) = 0;
    virtual void Recovery(double value) = 0;
    virtual void GetDebuff(const std::string& name, DEBUFF_TYPE type, float value, float time, bool overlapping);
    virtual void CallPassiveEffect(AttackPassive wantType);
    virtual void TeleportEnd();

    void CalculateDebuffValue();
    // nullptr when no debuff has that name.
    Debuff* FindDebuff(const std::string& name);
    void RemoveDebuff(const std::string& name);
    Routine WhiteFlash();
    Routine DamageShaking();

protected:
    // Stops a running shake and puts the skeleton at position.
    void StopShake(Vector3 position);

private:
    MaterialPropertyBlock ownBlock;
};
