#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Vector2.h"

class GameObject;

// Places a UI object in the rect of its parent. The anchors are fractions of the parent's rect (min and max equal:
// a point; apart: a stretch); sizeDelta is what the rect adds to the stretch between the anchors; anchoredPosition
// puts the pivot relative to the point between the anchors that the pivot marks. A UI object's scale and rotation
// live here (a GameObject carries neither); GameObject::localPosition plays no part in UI placement.
//
// World rects are in screen pixels, origin lower left. The parent rect is that of the nearest ancestor with a
// RectTransform; without one, the screen. The rect of a root canvas is driven by the canvas: it covers the screen,
// in canvas units of the canvas's scale factor, whatever its fields say. Rotation is kept for drawing only: rects
// and hit tests ignore it. Reparenting keeps the fields, so the object is placed anew in its new parent.
class RectTransform final : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector3 localScale{1.0f, 1.0f, 1.0f};
    // Degrees; z turns the rect in the screen plane.
    Vector3 localEulerAngles;

    // The object's RectTransform, added when it has none.
    static RectTransform& Of(GameObject& object);

    // The rect whose space this one is laid out in, or nullptr for the screen.
    RectTransform* parent() const;
    // In local units, relative to the pivot, before scale.
    Rect rect() const;
    // On the screen, in pixels.
    Rect WorldRect() const;
    // The pivot on the screen.
    Vector2 position() const;
    // Moves the pivot to a screen point by changing anchoredPosition.
    void SetPosition(Vector2 screenPoint);
    // Screen pixels per local unit.
    Vector2 lossyScale() const;

    // The lower left and upper right corners relative to their anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 value);
    void SetOffsetMax(Vector2 value);
    // Gives the rect this size on one axis, keeping anchors and pivot.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // A screen point in this rect's local space (the space of rect()).
    Vector2 ScreenPointToLocalPoint(Vector2 screenPoint) const;

private:
    // Where the pivot sits on the screen, screen pixels per local unit, and the local rect around the pivot.
    struct Frame {
        Vector2 origin;
        Vector2 scale;
        Rect local;
    };
    Frame ComputeFrame() const;
    bool IsDrivenByCanvas() const;
};
