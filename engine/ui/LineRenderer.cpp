/*
 * Stores the two end points and checks each index before touching the array.
 */
#include "engine/ui/LineRenderer.h"

#include <string>

#include "engine/core/Debug.h"

void LineRenderer::SetPosition(int index, Vector2 point) {
    if (index < 0 || index >= positionCount) {
        Debug::LogWarning("LineRenderer::SetPosition: no point " + std::to_string(index));
        return;
    }
    points[static_cast<std::size_t>(index)] = point;
}

Vector2 LineRenderer::GetPosition(int index) const {
    // Unlike SetPosition, a bad index gives the zero point without a warning.
    if (index < 0 || index >= positionCount) return Vector2::zero();
    return points[static_cast<std::size_t>(index)];
}
