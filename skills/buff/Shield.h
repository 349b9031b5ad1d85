#pragma once
#include "skills/buff/SelfBuffSkill.h"

// Blocks whole hits on its side's main puppy until their damage used up a share of the party's maximum life or
// its time ran out; then its slot's cooldown starts at once.
class Shield final : public SelfBuffSkill {
public:
    float shakeIntensity = 0.4f;
    float shakeTime = 0.0f;

    double ShieldLeftValue() const { return shieldLeftValue; }
    // Takes the whole hit off the absorb value, which may fall below 0; the next frame ends the shield.
    void BlockDamage(double damage);
    void SetShieldLifeValue();
    float GetShieldLifeValue();

    void Update() override;
    void SkillReady() override;
    std::string GetInfo() override;
    void InitializeObject() override;

protected:
    const char* EffectSkeleton() const override { return "skill_shield"; }
    void OnEffectComplete(TrackEntry& entry) override;

private:
    void ResetEffectPosition();
    double shieldLeftValue = 0.0;
};
