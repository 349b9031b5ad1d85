/*
 * Turns anchors, pivot, offsets and scale into places on the screen. ComputeFrame does the core
 * work: it recurses through the parents up to a root canvas or the screen, then places this rect
 * inside the frame it got back. The getters for rects, position and scale each take their part of
 * that frame. Frames are not cached, so a query sees the latest fields of the ancestors too. The
 * setters work backwards from the wanted result to sizeDelta and anchoredPosition.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace {
Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) {
    return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y};
}

// A scale of 0 gives 0 instead of infinity or NaN, which would otherwise spread into the fields
// and rects.
float SafeDivide(float value, float by) {
    return by == 0.0f ? 0.0f : value / by;
}
}  // namespace

RectTransform& RectTransform::Of(GameObject& object) {
    if (RectTransform* existing = object.GetComponent<RectTransform>()) return *existing;
    return object.AddComponent<RectTransform>();
}

RectTransform* RectTransform::parent() const {
    for (GameObject* above = gameObject().parent(); above; above = above->parent()) {
        if (RectTransform* rect = above->GetComponent<RectTransform>()) return rect;
    }
    return nullptr;
}

bool RectTransform::IsDrivenByCanvas() const {
    const Canvas* canvas = gameObject().GetComponent<Canvas>();
    return canvas && canvas->isRootCanvas();
}

RectTransform::Frame RectTransform::ComputeFrame() const {
    const Vector2 screenSize{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    if (IsDrivenByCanvas()) {
        const float factor = gameObject().GetComponent<Canvas>()->scaleFactor();
        // On a 1080 x 1920 screen a factor of 2 gives a 540 x 960 local rect, centred on the
        // middle of the screen.
        const Vector2 size{SafeDivide(screenSize.x, factor), SafeDivide(screenSize.y, factor)};
        return {screenSize * 0.5f, {factor, factor}, Rect(-size.x * 0.5f, -size.y * 0.5f, size.x, size.y)};
    }
    Frame outer{{0.0f, 0.0f}, {1.0f, 1.0f}, Rect(0.0f, 0.0f, screenSize.x, screenSize.y)};
    if (const RectTransform* above = parent()) outer = above->ComputeFrame();

    const Vector2 parentSize = outer.local.size();
    // In a parent 400 wide, anchors at 0.25 and 0.75 with a sizeDelta of 20 give a width of 400 *
    // 0.5 + 20 = 220.
    const Vector2 size = parentSize * (anchorMax - anchorMin) + sizeDelta;
    const Vector2 anchorPoint = outer.local.min() + parentSize * Lerp(anchorMin, anchorMax, pivot);
    const Vector2 pivotInParent = anchorPoint + anchoredPosition;
    Frame frame;
    frame.origin = outer.origin + outer.scale * pivotInParent;
    frame.scale = outer.scale * Vector2(localScale.x, localScale.y);
    frame.local = Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y);
    return frame;
}

Rect RectTransform::rect() const {
    return ComputeFrame().local;
}

Rect RectTransform::WorldRect() const {
    const Frame frame = ComputeFrame();
    // A negative scale swaps the corners; MinMax puts them back in order.
    return Rect::MinMax(frame.origin + frame.scale * frame.local.min(), frame.origin + frame.scale * frame.local.max());
}

Vector2 RectTransform::position() const {
    return ComputeFrame().origin;
}

void RectTransform::SetPosition(Vector2 screenPoint) {
    if (IsDrivenByCanvas()) return;
    const Vector2 parentScale = parent() ? parent()->ComputeFrame().scale : Vector2::one();
    const Vector2 move = screenPoint - position();
    // The move is in pixels but anchoredPosition is in the parent's units: at a parent scale of 2,
    // 10 pixels are 5 units.
    anchoredPosition += Vector2(SafeDivide(move.x, parentScale.x), SafeDivide(move.y, parentScale.y));
}

Vector2 RectTransform::lossyScale() const {
    return ComputeFrame().scale;
}

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition - sizeDelta * pivot;
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition + sizeDelta * (Vector2::one() - pivot);
}

void RectTransform::SetOffsetMin(Vector2 value) {
    const Vector2 move = value - offsetMin();
    // Both fields change so that the upper right corner stays put: with pivot 0.5, a move of 10
    // takes 10 off sizeDelta and adds 5 to anchoredPosition.
    sizeDelta -= move;
    anchoredPosition += move * (Vector2::one() - pivot);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 move = value - offsetMax();
    sizeDelta += move;
    anchoredPosition += move * pivot;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Vector2 parentSize = parent()
                                   ? parent()->rect().size()
                                   : Vector2(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    if (axis == Axis::Horizontal) {
        // The stretch between the anchors already supplies part of the size: 300 wanted in a
        // parent 400 wide, anchored 0 to 1, needs -100.
        sizeDelta.x = size - parentSize.x * (anchorMax.x - anchorMin.x);
    } else {
        sizeDelta.y = size - parentSize.y * (anchorMax.y - anchorMin.y);
    }
}

Vector2 RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint) const {
    const Frame frame = ComputeFrame();
    const Vector2 offset = screenPoint - frame.origin;
    return {SafeDivide(offset.x, frame.scale.x), SafeDivide(offset.y, frame.scale.y)};
}
