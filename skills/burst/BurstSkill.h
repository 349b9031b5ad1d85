#pragma once
#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Vector2.h"
#include "skills/strike/SkeletonHandlers.h"
#include "skills/strike/StrikeSkill.h"

// One burst in front of the caster: the effect plays once, its "damage_1" moment strikes up to maxTarget
// monsters in its box and may lay a debuff on each, and its end resets the skill.
class BurstSkill : public StrikeSkill {
public:
    ObjectRef<GameObject> spineObject;
    ObjectRef<SkeletonAnimator> spineAnimation;

    void Awake() override;
    void SkillReady() override;
    // {1} is the slow in percent, shown whether the burst slows or not.
    std::string GetInfo() override;
    void InitializeObject() override;

    void Attack();

protected:
    // The burst's own numbers.
    struct Burst {
        const char* skeleton;
        const char* animation;
        // From the caster to the effect.
        float placement;
    };
    virtual Burst Shape() const = 0;
    // The hit box: its centre from the skill's object, and its size.
    virtual Vector2 BoxOffset() const = 0;
    virtual Vector2 BoxSize() const = 0;
    // Lays the burst's debuff on an enemy it struck.
    virtual void Debuff(NewEnemy& enemy) = 0;

    static constexpr float DebuffSeconds = 5.0f;
    static constexpr float SlowPercent = 30.0f;

private:
    void HandleAnimationStateEvent(const AnimationEvent& event);
    void HandleAnimationStateComplete(const TrackEntry& entry);

    SkeletonHandlers handlers;
};
