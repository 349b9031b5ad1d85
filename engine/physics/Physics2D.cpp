/*
 * Answers overlap and cast queries by walking the whole collider registry, so the cost of a query
 * grows with the number of colliders that exist. Overlap queries build a Shape2D and go through
 * Overlapping, casts go through Cast, and both filter with Findable before asking for a world
 * shape. The single-result forms compute the complete sorted list and take its front. Nothing is
 * cached between queries.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Shape2D.h"

namespace {
// Left squared because it only serves as a sort key: the order is the same as for the true
// distance, without a square root.
float DistanceSquared(Vector2 a, Vector2 b) {
    const Vector2 d = a - b;
    return d.x * d.x + d.y * d.y;
}

bool Findable(const Collider2D& collider, int layerMask) {
    return collider.IsFindable() && LayerMask::Contains(layerMask, collider.layer());
}

// The registry is in creation order, so a stable sort by distance keeps older colliders first on ties.
std::vector<Collider2D*> Overlapping(const Shape2D& query, int layerMask) {
    // The distance is kept beside each collider so that the sort needs no second call to
    // WorldShape.
    std::vector<std::pair<float, Collider2D*>> found;
    for (Collider2D* collider : Collider2D::All()) {
        if (!Findable(*collider, layerMask)) continue;
        const Shape2D shape = collider->WorldShape();
        if (shape.Overlaps(query)) found.emplace_back(DistanceSquared(shape.center, query.center), collider);
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Collider2D*> colliders;
    colliders.reserve(found.size());
    for (const auto& [distance, collider] : found) colliders.push_back(collider);
    return colliders;
}

// A zero halfSize makes this a ray, which is how RaycastAll uses it.
std::vector<RaycastHit2D> Cast(Vector2 origin, Vector2 halfSize, Vector2 direction, float distance, int layerMask) {
    const float length = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    // A direction of zero, infinite or NaN length cannot be scaled to a unit vector, so such a
    // cast stays at the origin and only tests for overlap there.
    const bool still = length == 0.0f || !std::isfinite(length);
    const Vector2 unit = still ? Vector2::zero() : direction * (1.0f / length);
    const Shape2D atOrigin = Shape2D::Box(origin, halfSize * 2.0f);
    std::vector<RaycastHit2D> hits;
    for (Collider2D* collider : Collider2D::All()) {
        if (!Findable(*collider, layerMask)) continue;
        const Shape2D shape = collider->WorldShape();
        std::optional<float> along;
        if (still || distance <= 0.0f) {
            if (shape.Overlaps(atOrigin)) along = 0.0f;
        } else {
            // Sweep needs a unit direction, as its result is then a distance in world units:
            // direction (0, 5) becomes (0, 1) and does not stretch the reach.
            along = shape.Sweep(origin, halfSize, unit, distance);
        }
        if (!along) continue;
        RaycastHit2D hit;
        hit.collider = collider;
        hit.distance = *along;
        hit.centroid = origin + unit * *along;
        // Where the cast shape, standing at the centroid, meets the collider; for a ray, the centroid itself.
        const Shape2D castAt = Shape2D::Box(hit.centroid, halfSize * 2.0f);
        // A box 2 wide cast right from (0, 0) at a box collider 2 wide centred on (5, 0) travels
        // 3, so the centroid is (3, 0). The cast box's point nearest to (5, 0) is (4, 0), which
        // lies on the collider's edge and is the result.
        hit.point = shape.ClosestPoint(castAt.ClosestPoint(shape.center));
        hits.push_back(hit);
    }
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
    return hits;
}

RaycastHit2D First(const std::vector<RaycastHit2D>& hits) {
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

Collider2D* First(const std::vector<Collider2D*>& colliders) {
    return colliders.empty() ? nullptr : colliders.front();
}
}  // namespace

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask) {
    return Overlapping(Shape2D::Circle(point, radius), layerMask);
}

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
    return First(OverlapCircleAll(point, radius, layerMask));
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 point, Vector2 size, int layerMask) {
    return Overlapping(Shape2D::Box(point, size), layerMask);
}

Collider2D* Physics2D::OverlapBox(Vector2 point, Vector2 size, int layerMask) {
    return First(OverlapBoxAll(point, size, layerMask));
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    // A box of zero size is a single point, and since touching counts, a point exactly on a
    // collider's edge finds it.
    return First(Overlapping(Shape2D::Box(point, Vector2::zero()), layerMask));
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    return First(RaycastAll(origin, direction, distance, layerMask));
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    return Cast(origin, Vector2::zero(), direction, distance, layerMask);
}

RaycastHit2D Physics2D::BoxCast(Vector2 origin, Vector2 size, Vector2 direction, float distance, int layerMask) {
    // Cast takes half extents and Sweep adds them to the collider's own, so a negative size must
    // lose its sign here or it would shrink the target.
    const Vector2 halfSize{std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f};
    return First(Cast(origin, halfSize, direction, distance, layerMask));
}
