#pragma once
#include "skills/lightning/ChainThunder.h"

// A chain of bolts on the monsters around the caster.
class BuzzlingThunder final : public ChainThunder {
protected:
    HitFilter PickFilter() const override { return HitFilter::TagAndEnemy; }
    const char* ShapeKey() const override { return "BuzzlingThunder"; }
};
