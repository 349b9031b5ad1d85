#pragma once
#include <string_view>

#include "engine/ui/Vector2.h"

class Behaviour;

// Drags raised by the window's mouse, the scripted runs and tests in place of a finger on a touch screen. Each
// event is delivered at once, on the calling thread (the main thread).
class UiDrag {
public:
    // Hit-tests the point (EventSystem::RaycastAll) and begins a drag on the nearest active and enabled drag
    // handler on the front-most object hit or above it; what lies in front shields what lies behind. A drag still
    // going is ended first, at its last point. False when no handler took it.
    static bool Begin(Vector2 screenPoint);
    // The pointer moved: the handler's OnDrag, only when the point differs from the last one. False without a
    // drag going or when the point did not change.
    static bool Move(Vector2 screenPoint);
    // The pointer came up at the point: a last move there, then the handler's OnEndDrag. False without a drag
    // going. A handler destroyed or switched off during the drag hears nothing more.
    static bool End(Vector2 screenPoint);
    // A whole straight drag from the centre of the rect of the object at path (ObjectPath, as UiInput finds
    // controls) by offset screen points, in steps moves: begin, the moves, end. False when nothing active lies by
    // that path or no handler takes the press there.
    static bool Swipe(std::string_view path, Vector2 offset, int steps = 1);

    static bool Dragging();
    static void Reset();

private:
    static Behaviour* Handler();
};
