#pragma once
#include "skills/burst/BurstSkill.h"

// Ice spikes further ahead of the party, in a box of their own; they slow nothing.
class IceThorns final : public BurstSkill {
protected:
    Burst Shape() const override { return {"skill_ice_thorns", "IceThorns", 1.7f}; }
    Vector2 BoxOffset() const override;
    Vector2 BoxSize() const override;
    void Debuff(NewEnemy& /*enemy*/) override {}
};
