/*
 * Does the geometry for boxes and circles: containment, overlap, nearest point and sweeps. A sweep
 * of a moving box is reduced to a ray by growing the target by the box's half extents, and RayBox
 * and RayCircle then solve that ray. Comparisons include the edge throughout, so that shapes which
 * just touch count as meeting. The Circle and Box factories strip the sign from sizes, and the
 * other methods rely on radius and halfSize not being negative.
 */
#include "engine/physics/Shape2D.h"

#include <algorithm>
#include <cmath>

namespace {
float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

// Entry distance of a ray into a box (0 from inside), within maxDistance.
std::optional<float> RayBox(Vector2 origin, Vector2 direction, float maxDistance, Vector2 center, Vector2 half) {
    // The ray is inside the box while it is between the edges on both axes at once. Each axis
    // narrows the range from enter to leave, and starting at 0 and maxDistance keeps hits behind
    // the origin or out of reach from counting.
    float enter = 0.0f;
    float leave = maxDistance;
    const float origins[2] = {origin.x, origin.y};
    const float directions[2] = {direction.x, direction.y};
    const float lows[2] = {center.x - half.x, center.y - half.y};
    const float highs[2] = {center.x + half.x, center.y + half.y};
    for (int axis = 0; axis < 2; ++axis) {
        // A ray parallel to this axis's edges never crosses them, so it must already lie between
        // them; dividing by the zero would give infinities or NaN.
        if (directions[axis] == 0.0f) {
            if (origins[axis] < lows[axis] || origins[axis] > highs[axis]) return std::nullopt;
            continue;
        }
        float near = (lows[axis] - origins[axis]) / directions[axis];
        float far = (highs[axis] - origins[axis]) / directions[axis];
        // When the ray runs towards negative coordinates it meets the high edge first.
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return std::nullopt;
    }
    return enter;
}

// Entry distance of a ray into a circle (0 from inside), within maxDistance.
std::optional<float> RayCircle(Vector2 origin, Vector2 direction, float maxDistance, Vector2 center, float radius) {
    const Vector2 fromCenter = origin - center;
    // For a unit direction the hit distance t solves t² + 2·along·t + outside = 0. From (0, 0)
    // towards +x at a circle of radius 2 centred on (5, 0), outside is 21, along is -5 and the
    // discriminant is 4, so the ray enters at 5 - 2 = 3.
    const float outside = Dot(fromCenter, fromCenter) - radius * radius;
    if (outside <= 0.0f) return 0.0f;
    const float along = Dot(fromCenter, direction);
    // Starting outside and moving away from the centre, the ray cannot reach the circle.
    if (along > 0.0f) return std::nullopt;
    const float discriminant = along * along - outside;
    if (discriminant < 0.0f) return std::nullopt;
    // The smaller root is the entry point; the max keeps rounding from giving a negative distance.
    const float distance = std::max(-along - std::sqrt(discriminant), 0.0f);
    if (distance > maxDistance) return std::nullopt;
    return distance;
}

// A missing value means no hit, so it must not compete as a distance.
std::optional<float> Nearer(std::optional<float> a, std::optional<float> b) {
    if (!a) return b;
    if (!b) return a;
    return std::min(*a, *b);
}
}  // namespace

Shape2D Shape2D::Circle(Vector2 center, float radius) {
    Shape2D shape;
    shape.kind = Kind::Circle;
    shape.center = center;
    shape.radius = std::fabs(radius);
    return shape;
}

Shape2D Shape2D::Box(Vector2 center, Vector2 size) {
    Shape2D shape;
    shape.kind = Kind::Box;
    shape.center = center;
    shape.halfSize = {std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
    return shape;
}

Vector2 Shape2D::ClosestPoint(Vector2 point) const {
    if (kind == Kind::Box) {
        // std::clamp requires the low bound not to exceed the high one, which holds because
        // halfSize is not negative.
        return {std::clamp(point.x, center.x - halfSize.x, center.x + halfSize.x),
                std::clamp(point.y, center.y - halfSize.y, center.y + halfSize.y)};
    }
    const Vector2 offset = point - center;
    const float length = std::sqrt(Dot(offset, offset));
    // Also catches a point at the very centre, where the division below would be by zero.
    if (length <= radius) return point;
    return center + offset * (radius / length);
}

bool Shape2D::Contains(Vector2 point) const {
    if (kind == Kind::Box) {
        return std::fabs(point.x - center.x) <= halfSize.x && std::fabs(point.y - center.y) <= halfSize.y;
    }
    const Vector2 offset = point - center;
    return Dot(offset, offset) <= radius * radius;
}

bool Shape2D::Overlaps(const Shape2D& other) const {
    if (kind == Kind::Box && other.kind == Kind::Box) {
        return std::fabs(center.x - other.center.x) <= halfSize.x + other.halfSize.x &&
               std::fabs(center.y - other.center.y) <= halfSize.y + other.halfSize.y;
    }
    if (kind == Kind::Circle && other.kind == Kind::Circle) {
        const Vector2 offset = center - other.center;
        const float reach = radius + other.radius;
        return Dot(offset, offset) <= reach * reach;
    }
    // One shape is a circle and the other a box by now, so the two references name different
    // shapes whichever way round the call was made.
    const Shape2D& circle = kind == Kind::Circle ? *this : other;
    const Shape2D& box = kind == Kind::Box ? *this : other;
    // Zero when the circle's centre is inside the box, which then always overlaps.
    const Vector2 offset = circle.center - box.ClosestPoint(circle.center);
    return Dot(offset, offset) <= circle.radius * circle.radius;
}

std::optional<float> Shape2D::Sweep(Vector2 origin, Vector2 half, Vector2 direction, float maxDistance) const {
    maxDistance = std::max(maxDistance, 0.0f);
    if (kind == Kind::Box) return RayBox(origin, direction, maxDistance, center, halfSize + half);
    if (half == Vector2::zero()) return RayCircle(origin, direction, maxDistance, center, radius);
    // A box swept against a circle is a ray against the circle grown by the box: two crossed boxes and a circle
    // on each corner.
    std::optional<float> nearest = RayBox(origin, direction, maxDistance, center, {half.x + radius, half.y});
    nearest = Nearer(nearest, RayBox(origin, direction, maxDistance, center, {half.x, half.y + radius}));
    // The circles round off the corners. With half (1, 1) and radius 2, a point at (2.9, 2.9) from
    // the centre is about 2.7 from the corner (1, 1), so it misses, though a plain box grown to 3
    // by 3 would take it in.
    for (const Vector2 corner :
         {Vector2{half.x, half.y}, Vector2{-half.x, half.y}, Vector2{half.x, -half.y}, Vector2{-half.x, -half.y}}) {
        nearest = Nearer(nearest, RayCircle(origin, direction, maxDistance, center + corner, radius));
    }
    return nearest;
}
