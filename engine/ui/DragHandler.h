#pragma once
#include "engine/ui/PointerEventData.h"

// A component that takes drags (UiDrag): a press that begins on its object or below it, the moves that follow
// and the release that ends them, all sent to the same handler.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
    virtual void OnEndDrag(const PointerEventData& eventData) = 0;

protected:
    ~DragHandler() = default;
};
