#pragma once
#include "skills/burst/BurstSkill.h"

// A poison cloud that slows the attacks of the monsters it hits.
class PoisonMist final : public BurstSkill {
protected:
    Burst Shape() const override { return {"skill_poison_mist", "PoisonMist", 0.5}; }
    Vector2 BoxOffset() const override;
    Vector2 BoxSize() const override { return {10.0f, 3.0f}; }
    void Debuff(NewEnemy& enemy) override;
};
