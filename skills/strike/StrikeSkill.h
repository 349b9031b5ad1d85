#pragma once
#include <string>
#include <vector>

#include "engine/core/ObjectRef.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Vector2.h"
#include "skills/Skills.h"

class Collider2D;
class HitEffect;
class NewEnemy;

// What every striking skill shares: the area hit pass that turns one hit moment into damage and hit effects, the
// pick of targets around the caster, where an effect lands on a picked enemy, and the description text.
class StrikeSkill : public Skills {
public:
    // Which colliders of the target layers a hit pass strikes: any enemy, or only one tagged "Monster".
    enum class HitFilter { TagAndEnemy, EnemyOnly };
    static constexpr int NoCap = -1;

    // Lift of the hit effects above the struck enemy.
    Vector3 offset{0.0f, 0.5f, 0.0f};
    // Length fixed with the skill's effect objects; entries are cleared at each pick, never removed.
    std::vector<ObjectRef<NewEnemy>> targetMonsterList;
    int activeCount = 0;
    int attackCount = 0;
    float attackTime = 0.0f;
    float skillTime = 0.0f;
    std::string animname;

    // One hit pass's outcome: the enemies struck.
    struct HitResult {
        int hits = 0;
    };
    HitResult HitBox(Vector2 center, Vector2 size, int cap, HitFilter filter);
    HitResult HitCircle(Vector2 center, float radius, int cap, HitFilter filter);

    // Fills targetMonsterList from the 10 × 5 box around origin, up to limit enemies in query order, then fills each
    // empty slot after the first with a uniformly drawn earlier slot.
    void PickTargets(Vector2 origin, int limit);
    // Where an effect aimed at slot lands: on its enemy (1.2 lower in a pinata race), or near (1, 1.8) without one.
    Vector3 TargetPlacement(int slot) const;
    // The info text with {0} the power, {1} the duration and {2} the delay; argCount of them, 1 to 3.
    std::string StrikeInfo(int argCount);

    // One skill hit on enemy, with its own damage roll.
    void Strike(NewEnemy& enemy);

    // For the skills whose effect objects strike on their own (storms, meteors, fireballs, flares).
    // One hit whose damage and critical roll the caller made.
    void Strike(NewEnemy& enemy, double damage, bool critical);
    // A pooled hit effect of the row's element at anchor, shown and started; nullptr while the pool owes one.
    HitEffect* PlayHitEffect(Vector3 anchor);
    // The screen shake, through the UI root's animations.
    static void PlayCameraShake(float intensity, float duration);

private:
    HitResult HitColliders(const std::vector<Collider2D*>& colliders, int cap, HitFilter filter);
};
