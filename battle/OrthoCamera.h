#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Rect.h"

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
};
