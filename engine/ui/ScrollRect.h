#pragma once
#include "engine/core/ObjectRef.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/Vector2.h"

// A view onto a content rect larger than it. The normalized position says where the view stands over the content,
// per axis: horizontal 0 shows the left end and 1 the right end; vertical 0 the bottom and 1 the top. Setting it
// moves the content's anchoredPosition. On an axis where the content fits in the view, the position reads 0 and
// setting it moves nothing. A drag that begins on the view or on anything in it moves the content with the pointer,
// as far as the content goes.
class ScrollRect final : public UiBehaviour, public DragHandler {
public:
    ObjectRef<RectTransform> content;
    // The visible area; this object's own rect when empty.
    ObjectRef<RectTransform> viewport;
    // Runs with the new normalized position whenever a setter moves the content.
    UiEvent<Vector2> onValueChanged;

    Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const;
    float verticalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);

    void OnBeginDrag(const PointerEventData&) override {}
    void OnDrag(const PointerEventData& eventData) override;
    void OnEndDrag(const PointerEventData&) override {}

private:
    // How far the content reaches past the view on one axis; 0 or less when it fits.
    float Hidden(int axis) const;
    float Position(int axis) const;
    // Moves the content on one axis; true when it moved.
    bool MoveTo(int axis, float value);
    const RectTransform& View() const;
};
