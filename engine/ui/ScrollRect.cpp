#include "engine/ui/ScrollRect.h"

#include <algorithm>

namespace {
float Min(const Rect& rect, int axis) {
    return axis == 0 ? rect.xMin() : rect.yMin();
}

float Size(const Rect& rect, int axis) {
    return axis == 0 ? rect.width : rect.height;
}
}  // namespace

const RectTransform& ScrollRect::View() const {
    if (const RectTransform* view = viewport.Get()) return *view;
    return rectTransform();
}

float ScrollRect::Position(int axis) const {
    const RectTransform* moved = content.Get();
    if (!moved) return 0.0f;
    const Rect view = View().WorldRect();
    const Rect inner = moved->WorldRect();
    const float hidden = Size(inner, axis) - Size(view, axis);
    if (hidden <= 0.0f) return 0.0f;
    return (Min(view, axis) - Min(inner, axis)) / hidden;
}

bool ScrollRect::MoveTo(int axis, float value) {
    RectTransform* moved = content.Get();
    if (!moved) return false;
    const Rect view = View().WorldRect();
    const Rect inner = moved->WorldRect();
    const float hidden = Size(inner, axis) - Size(view, axis);
    if (hidden <= 0.0f) return false;
    const float wantedMin = Min(view, axis) - std::clamp(value, 0.0f, 1.0f) * hidden;
    const float shift = wantedMin - Min(inner, axis);
    if (shift == 0.0f) return false;
    Vector2 target = moved->position();
    (axis == 0 ? target.x : target.y) += shift;
    moved->SetPosition(target);
    return true;
}

float ScrollRect::horizontalNormalizedPosition() const {
    return Position(0);
}

float ScrollRect::verticalNormalizedPosition() const {
    return Position(1);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    if (MoveTo(0, value)) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    if (MoveTo(1, value)) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::SetNormalizedPosition(Vector2 value) {
    const bool movedX = MoveTo(0, value.x);
    const bool movedY = MoveTo(1, value.y);
    if (movedX || movedY) onValueChanged.Invoke(normalizedPosition());
}
