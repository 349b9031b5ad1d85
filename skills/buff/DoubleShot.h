#pragma once
#include "skills/buff/SelfBuffSkill.h"

// While it runs, every normal shot of its side's main puppy fires a bonus missile of this percent of the shot.
class DoubleShot final : public SelfBuffSkill {
public:
    // 0 while the skill is off.
    float TotalShotDamageValue = 0.0f;

    void SetShotDamageValue();
    float GetShotDamageValue();

    void Update() override;
    void SkillReady() override;
    std::string GetInfo() override;
    void InitializeObject() override;

protected:
    const char* EffectSkeleton() const override { return "skill_double_shot"; }
    void OnEffectComplete(TrackEntry& entry) override;
};
