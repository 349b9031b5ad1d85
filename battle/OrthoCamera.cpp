/*
 * World points become fractions of the view, then pixels inside the camera's part of the screen,
 * and PlaceOnCanvas applies the result to a canvas object.
 */
#include "battle/OrthoCamera.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

float OrthoCamera::aspect() const {
    const float width = static_cast<float>(Screen::width()) * rect.width;
    const float height = static_cast<float>(Screen::height()) * rect.height;
    // A part without height counts as square, avoiding a division by zero.
    return height > 0.0f ? width / height : 1.0f;
}

Vector3 OrthoCamera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 eye = gameObject().position();
    const float halfHeight = orthographicSize;
    const float halfWidth = orthographicSize * aspect();
    // With half width 10 and the camera at x 0, world x 5 gives 5 / 20 + 0.5 = 0.75.
    const float x = halfWidth > 0.0f ? (world.x - eye.x) / (2.0f * halfWidth) + 0.5f : 0.5f;
    const float y = halfHeight > 0.0f ? (world.y - eye.y) / (2.0f * halfHeight) + 0.5f : 0.5f;
    return {x, y, world.z - eye.z};
}

Vector2 OrthoCamera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 view = WorldToViewportPoint(world);
    return {(rect.x + view.x * rect.width) * static_cast<float>(Screen::width()),
            (rect.y + view.y * rect.height) * static_cast<float>(Screen::height())};
}

void OrthoCamera::PlaceOnCanvas(RectTransform& target, Vector3 world) const {
    target.SetPosition(WorldToScreenPoint(world));
}
