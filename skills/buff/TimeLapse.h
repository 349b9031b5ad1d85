#pragma once
#include "skills/buff/SelfBuffSkill.h"

// Moves the other slots' cooldowns on by a share of their table cooldown, on its animation's "active" event; it
// casts only while some slot is still cooling down.
class TimeLapse final : public SelfBuffSkill {
public:
    bool CheckReady() override;
    void SkillReady() override;
    std::string GetInfo() override;
    void InitializeObject() override;
    void Active();
    // It stands where it was cast and scrolls with the world.
    void MoveObject(float speed) override { Skills::MoveObject(speed); }

protected:
    const char* EffectSkeleton() const override { return "skill_time_lapse"; }
    void OnEffectComplete(TrackEntry& entry) override;

private:
    int eventHandler = -1;
};
