#pragma once
#include "engine/physics/Collider2D.h"

// An axis-aligned box of size world units centred on the collider's centre.
class BoxCollider2D final : public Collider2D {
public:
    Vector2 size{1.0f, 1.0f};

    Shape2D WorldShape() const override { return Shape2D::Box(WorldCenter(), size); }
};
