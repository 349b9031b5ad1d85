#pragma once
#include "engine/core/Vector3.h"
#include "engine/ui/Color.h"
#include "engine/ui/Rect.h"

// A world camera as the renderer sees it: an orthographic view looking along +z from eye, showing
// orthographicSize world units above and below its centre and as much across as its part of the screen allows.
struct WorldView {
    Vector3 eye{0.0f, 0.0f, -10.0f};
    float orthographicSize = 5.0f;
    // The part of the screen it draws on, 0 to 1 across the screen, origin lower left.
    Rect viewport{0.0f, 0.0f, 1.0f, 1.0f};
    Color background = Color::black();
};
