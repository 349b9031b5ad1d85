#pragma once
#include "skills/burst/BurstSkill.h"

// A frost wave that slows the steps of the monsters it hits.
class Frosty final : public BurstSkill {
protected:
    Burst Shape() const override { return {"skill_frosty", "Frosty", 0.5}; }
    Vector2 BoxOffset() const override;
    Vector2 BoxSize() const override { return {10.0f, 3.0f}; }
    void Debuff(NewEnemy& enemy) override;
};
