/*
 * Asks SkillShapes for its box by name, passing a pair of numbers with each name.
 */
#include "skills/burst/IceThorns.h"

#include "skills/SkillShapes.h"

Vector2 IceThorns::BoxOffset() const {
    return SkillShapes::Size("IceThorns.boxOffset", {0.5f, 0.0f});
}

Vector2 IceThorns::BoxSize() const {
    return SkillShapes::Size("IceThorns.hitBox", {4.0f, 2.0f});
}
