#pragma once
#include <limits>
#include <vector>

#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/ui/Vector2.h"

class Collider2D;

// Queries over the colliders that are findable now (Collider2D::IsFindable) and on a layer of layerMask; triggers
// are found too. Boxes are axis-aligned. There is no simulation: a query reads where the objects stand.
//
// Order: overlap results come nearest first, by the distance from the query point to each collider's centre;
// cast results by the distance along the cast. Equal distances keep creation order (older colliders first). The
// single-result forms return the first of that order.
class Physics2D {
public:
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius,
                                                     int layerMask = LayerMask::Everything);
    static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = LayerMask::Everything);
    // size is the whole width and height, centred on point.
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 point, Vector2 size, int layerMask = LayerMask::Everything);
    static Collider2D* OverlapBox(Vector2 point, Vector2 size, int layerMask = LayerMask::Everything);
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = LayerMask::Everything);

    // A zero direction finds what lies under origin (distance 0). A collider the ray starts in is hit at
    // distance 0. A negative distance counts as 0.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                int layerMask = LayerMask::Everything);
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction,
                                                float distance = std::numeric_limits<float>::infinity(),
                                                int layerMask = LayerMask::Everything);
    // Moves an axis-aligned box of size, centred on origin, along direction; the first collider it touches.
    static RaycastHit2D BoxCast(Vector2 origin, Vector2 size, Vector2 direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                int layerMask = LayerMask::Everything);
};
