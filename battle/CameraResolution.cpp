/*
 * Compares the screen's shape with 9:16 once, in Awake, and writes a centred view rectangle to the
 * camera.
 */
#include "battle/CameraResolution.h"

#include "battle/OrthoCamera.h"
#include "engine/ui/Screen.h"

void CameraResolution::Awake() {
    OrthoCamera* view = GetComponent<OrthoCamera>();
    if (!view) return;
    const float a = (static_cast<float>(Screen::width()) / static_cast<float>(Screen::height())) / PortraitRatio;
    Rect r = view->rect;
    if (a < 1.0f) {
        r.height = a;
        r.y = (1.0f - a) / 2.0f;
    } else {
        // A 3:4 screen gives a = 0.75 / 0.5625 = 1.333, so width 0.75 and x 0.125.
        r.width = 1.0f / a;
        r.x = (1.0f - 1.0f / a) / 2.0f;
    }
    view->rect = r;
}
