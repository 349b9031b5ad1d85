/*
 * Scrolls by moving the content rect behind the view, measured in screen pixels through world
 * rects. Hidden gives how much larger the content is than the view on an axis (0 is x, 1 is y),
 * and Position and MoveTo convert between that length and a 0 to 1 position. The setters and
 * OnDrag go through MoveTo and run onValueChanged only when it reports a move.
 */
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

float ScrollRect::Hidden(int axis) const {
    const RectTransform* moved = content.Get();
    if (!moved) return 0.0f;
    return Size(moved->WorldRect(), axis) - Size(View().WorldRect(), axis);
}

float ScrollRect::Position(int axis) const {
    const float hidden = Hidden(axis);
    // Content no larger than the view has nothing to scroll, and this also keeps the division
    // below from dividing by 0.
    if (hidden <= 0.0f) return 0.0f;
    return (Min(View().WorldRect(), axis) - Min(content->WorldRect(), axis)) / hidden;
}

bool ScrollRect::MoveTo(int axis, float value) {
    const float hidden = Hidden(axis);
    if (hidden <= 0.0f) return false;
    RectTransform* moved = content.Get();
    // With a view from 0 to 100 and content 300 wide, 200 are hidden, so 0.25 puts the content's
    // left edge at -50.
    const float wantedMin = Min(View().WorldRect(), axis) - std::clamp(value, 0.0f, 1.0f) * hidden;
    const float shift = wantedMin - Min(moved->WorldRect(), axis);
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
    // Both axes have moved by now, so listeners get one call with the final position.
    if (movedX || movedY) onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnDrag(const PointerEventData& eventData) {
    // The content follows the pointer: moving it by delta moves the position back by delta over what is hidden.
    const float delta[2] = {eventData.delta.x, eventData.delta.y};
    bool moved = false;
    for (int axis = 0; axis < 2; ++axis) {
        const float hidden = Hidden(axis);
        // With 200 hidden, a drag of 20 to the right lowers the position by 0.1; MoveTo stops it
        // at the ends.
        if (hidden > 0.0f && delta[axis] != 0.0f) moved |= MoveTo(axis, Position(axis) - delta[axis] / hidden);
    }
    if (moved) onValueChanged.Invoke(normalizedPosition());
}
