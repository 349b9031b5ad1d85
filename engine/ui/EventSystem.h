#pragma once
#include <vector>

#include "engine/ui/Vector2.h"

class GameObject;

// Hit-testing of screen points against the UI.
//
// Order, front-most first:
//   1. Canvases: every active, enabled root canvas and every nested canvas that overrides sorting is a layer of its
//      own. Higher sortingOrder first; on equal orders the canvas created later is in front.
//   2. Within a layer, draw order is depth first: an object, then its children in sibling order, each child's
//      subtree before the next sibling. What draws later is in front, so later siblings come before earlier ones
//      and children before their parent. A nested canvas that does not override sorting is part of this walk.
// An object is hit when it is active in the hierarchy, carries an enabled Graphic with raycastTarget set, and its
// world rect contains the point. Not hit: anything under a disabled canvas, under an enabled CanvasGroup that does
// not block raycasts, or outside the rect of an enabled RectMask2D above it. Rotation is ignored.
class EventSystem {
public:
    // The pointers are valid until the end of the frame.
    static std::vector<GameObject*> RaycastAll(Vector2 screenPoint);
};
