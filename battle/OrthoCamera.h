#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Vector2.h"

class RectTransform;

// An orthographic world camera looking along +z: what it shows is orthographicSize world units above and below
// its centre, and as much across as the screen part it draws on allows. Nothing is drawn here; the numbers are
// kept for the renderer and for the visibility test.
class OrthoCamera final : public Behaviour {
public:
    float orthographicSize = 5.0f;
    // The screen part it draws on, 0 to 1 across the screen.
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};

    // Width over height of the screen part it draws on.
    float aspect() const;
    // The point in the camera's view: x and y 0 to 1 across the view, z the distance in front of the camera.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    // Where the point shows on the screen, in pixels from the lower left, as the canvases count them.
    Vector2 WorldToScreenPoint(Vector3 world) const;
    // Moves a canvas object's pivot onto the screen point where this camera shows world.
    void PlaceOnCanvas(RectTransform& rect, Vector3 world) const;
};
