#pragma once
#include <optional>

#include "engine/ui/Vector2.h"

// A collider's shape in world space: an axis-aligned box or a circle. Touching counts as overlapping, so a shape
// whose edge lies exactly on a query's edge is found.
struct Shape2D {
    enum class Kind { Circle, Box };

    Kind kind = Kind::Box;
    Vector2 center;
    // Box only.
    Vector2 halfSize;
    // Circle only.
    float radius = 0.0f;

    static Shape2D Circle(Vector2 center, float radius);
    static Shape2D Box(Vector2 center, Vector2 size);

    bool Contains(Vector2 point) const;
    bool Overlaps(const Shape2D& other) const;
    // The point of the shape (inside or on its edge) nearest to point; point itself when it lies inside.
    Vector2 ClosestPoint(Vector2 point) const;
    // How far an axis-aligned box of halfSize, centred on origin and moved along the unit vector direction, goes
    // before it touches this shape; 0 when it touches at the start, nullopt when it gets no further than
    // maxDistance without touching. A zero halfSize sweeps a point, which is a ray.
    std::optional<float> Sweep(Vector2 origin, Vector2 halfSize, Vector2 direction, float maxDistance) const;
};
