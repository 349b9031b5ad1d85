#pragma once
#include "engine/physics/Collider2D.h"

// A circle of radius world units around the collider's centre.
class CircleCollider2D final : public Collider2D {
public:
    float radius = 0.5f;

    Shape2D WorldShape() const override { return Shape2D::Circle(WorldCenter(), radius); }
};
