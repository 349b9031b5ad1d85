#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/RectTransform.h"

// Base of the UI components: each one lives on an object with a RectTransform and adds one when the object has
// none. Add UI components before any RectTransform of your own, or reach the rect through RectTransform::Of, so an
// object never holds two.
class UiBehaviour : public Behaviour {
public:
    RectTransform& rectTransform() const { return RectTransform::Of(gameObject()); }

protected:
    UiBehaviour() = default;
    void OnAttach() override { RectTransform::Of(gameObject()); }
};
