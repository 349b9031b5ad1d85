#pragma once
#include "skills/area/LingeringAreaSkill.h"

// An ice floor that, once formed, strikes and briefly slows every monster on it every delay seconds, then melts.
class IcePath final : public LingeringAreaSkill {
public:
    static constexpr float SlowShare = 0.9f;
    static constexpr float SlowSeconds = 1.0f;
    static constexpr double SlowPercent = 90.0;

    bool isAttackAvail = false;
    // 99 after a cast or reset: the first tick comes on the first allowed frame.
    float attackTimer = 99.0f;

    void Update() override;
    void SkillReady() override;
    std::string GetInfo() override { return AreaInfo(SlowPercent); }
    void InitializeObject() override;

protected:
    const char* Skeleton() const override { return "skill_ice_path"; }
    const char* ShapeKey() const override { return "IcePath"; }
    void Debuff(NewEnemy& enemy) override;
    bool SoundsAfterStrike() const override { return false; }

private:
    void HandleAnimationStateComplete(const TrackEntry& entry);
};
