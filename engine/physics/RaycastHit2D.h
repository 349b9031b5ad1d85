#pragma once
#include "engine/ui/Vector2.h"

class Collider2D;

// What a ray or box cast hit. Empty (false) when it hit nothing. The collider stays valid until the end of the
// frame, as every destroyed object does.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    // Where the cast touches the collider: the ray's point, or the point of the cast box that meets it.
    Vector2 point;
    // Where the cast's origin is when it touches: the ray's point, or the cast box's centre.
    Vector2 centroid;
    // Along the cast's direction; 0 when the collider already touched the origin.
    float distance = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
};
