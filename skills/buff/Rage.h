#pragma once
#include <cstdint>

#include "skills/buff/SelfBuffSkill.h"

// Adds a share of the main puppy's attack to every skill hit of its side while it runs; the party takes the bonus
// in at the cast and lets it go at the end.
class Rage final : public SelfBuffSkill {
public:
    int64_t TotalRageBuffValue() const { return totalRageBuffValue; }
    int64_t GetRageBuffIncreaseValue();
    // The skill's power, capped at the row's maxTarget percent.
    float GetRageFactorValue();

    void Update() override;
    void SkillReady() override;
    std::string GetInfo() override;
    void InitializeObject() override;

protected:
    const char* EffectSkeleton() const override { return "skill_rage"; }
    void OnEffectComplete(TrackEntry& entry) override;

private:
    void SetRageBuffValue();
    int64_t totalRageBuffValue = 0;
};
