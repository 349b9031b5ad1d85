#pragma once
#include "skills/area/LingeringAreaSkill.h"

// An acid pool that strikes every monster in it every delay seconds and slows each by the row's maxTarget
// percent of its base speed (here not a cap), until the duration ends.
class AcidSwamp final : public LingeringAreaSkill {
public:
    static constexpr float SlowSeconds = 5.0f;

    bool isAttackAvail = false;
    // 99 after a cast or reset: the first tick comes on the first allowed frame.
    float attackTimer = 99.0f;

    void Update() override;
    void SkillReady() override;
    std::string GetInfo() override { return AreaInfo(skillData.maxTarget); }
    void InitializeObject() override;

protected:
    const char* Skeleton() const override { return "skill_acid_swamp"; }
    const char* ShapeKey() const override { return "AcidSwamp"; }
    void Debuff(NewEnemy& enemy) override;
    bool SoundsAfterStrike() const override { return true; }

private:
    void HandleAnimationStateEvent(const AnimationEvent& event);
};
