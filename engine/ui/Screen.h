#pragma once
#include "engine/ui/Rect.h"

// The device screen in pixels, origin at the lower left. Tests and the runner set it; it starts as a 1080 x 1920
// portrait phone without a notch.
class Screen {
public:
    static constexpr int DefaultWidth = 1080;
    static constexpr int DefaultHeight = 1920;

    static int width();
    static int height();
    // The part of the screen clear of notches and rounded corners, in pixels.
    static Rect safeArea();

    // Sizes below 1 count as 1. The safe area becomes the whole new screen.
    static void SetResolution(int width, int height);
    // Clipped to the screen.
    static void SetSafeArea(Rect area);
    static void Reset();
};
