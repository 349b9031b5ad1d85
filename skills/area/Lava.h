#pragma once
#include "skills/area/LingeringAreaSkill.h"

// A lava field that erupts at its animation's three damage moments, striking every monster on it, until the
// duration ends.
class Lava final : public LingeringAreaSkill {
public:
    void Update() override;
    void SkillReady() override;
    std::string GetInfo() override { return StrikeInfo(3); }
    void InitializeObject() override;

protected:
    const char* Skeleton() const override { return "skill_lava"; }
    const char* ShapeKey() const override { return "Lava"; }
    // Lava burns without slowing.
    void Debuff(NewEnemy& /*enemy*/) override {}
    bool SoundsAfterStrike() const override { return true; }

private:
    void HandleAnimationStateEvent(const AnimationEvent& event);
    void HandleAnimationStateEnd(const TrackEntry& entry);
};
