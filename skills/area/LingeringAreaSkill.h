#pragma once
#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "skills/strike/SkeletonHandlers.h"
#include "skills/strike/StrikeSkill.h"

class BoxCollider2D;

// An area laid ahead of the caster that keeps striking every monster in its box until the row's duration has
// passed: the ice floor, the acid pool and the lava field.
class LingeringAreaSkill : public StrikeSkill {
public:
    ObjectRef<GameObject> spineObject;
    ObjectRef<SkeletonAnimator> spineAnimation;
    // Only its size is read: it is disabled, so no query or contact finds it.
    ObjectRef<BoxCollider2D> boxCollider2;
    float timer = 0.0f;

    void Awake() override;

    // One strike of the area: every monster in its box, each with the area's debuff.
    void Attack();

protected:
    // The area's skeleton and its shape row ("<Class>.hitBox").
    virtual const char* Skeleton() const = 0;
    virtual const char* ShapeKey() const = 0;
    // The debuff each struck enemy gets; the lava lays none.
    virtual void Debuff(NewEnemy& enemy) = 0;
    // The sound after each strike; the ice floor sounds only at the cast.
    virtual bool SoundsAfterStrike() const = 0;

    // Moves the skill's object and its effect ahead of the caster, draws it behind the party in the stage modes,
    // and shows both.
    void PlaceAhead();
    std::string AreaInfo(double fourth);

    SkeletonHandlers handlers;
};
