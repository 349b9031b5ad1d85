/*
 * Clamps the fill amount and fits the rect to the size registered for the sprite.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/SpriteSizes.h"

void Image::SetFillAmount(float amount) {
    fill = std::clamp(amount, 0.0f, 1.0f);
}

bool Image::SetNativeSize() {
    const std::optional<Vector2> size = SpriteSizes::Find(sprite);
    if (!size) return false;
    RectTransform& rect = rectTransform();
    // This changes sizeDelta only, so anchors and pivot stay.
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, size->x);
    rect.SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, size->y);
    return true;
}
