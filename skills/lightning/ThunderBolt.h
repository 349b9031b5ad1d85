#pragma once
#include "skills/lightning/ChainThunder.h"

// A chain of bolts on every collider of the target layers around the caster, tagged or not.
class ThunderBolt final : public ChainThunder {
protected:
    HitFilter PickFilter() const override { return HitFilter::EnemyOnly; }
    const char* ShapeKey() const override { return "ThunderBolt"; }
};
