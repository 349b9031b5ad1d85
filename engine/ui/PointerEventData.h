#pragma once
#include "engine/ui/Vector2.h"

// Where a pointer is during a drag, in screen points (origin lower left).
struct PointerEventData {
    // The point now.
    Vector2 position;
    // Where the press that began the drag went down.
    Vector2 pressPosition;
    // How far the pointer moved since the last event of this drag.
    Vector2 delta;
};
