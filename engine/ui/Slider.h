#pragma once
#include "engine/core/ObjectRef.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

// A value between minValue and maxValue, filled from left to right. Set the range before the value: a value is
// clamped (and rounded with wholeNumbers) when it is set. onValueChanged runs on every change, with the new value.
class Slider final : public Selectable {
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    UiEvent<float> onValueChanged;
    // Stretched from the left edge to the value: its max anchor x is the normalized value.
    ObjectRef<RectTransform> fillRect;

    float value() const { return current; }
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // 0 at minValue, 1 at maxValue; 0 for an empty range.
    float normalizedValue() const;
    void SetNormalizedValue(float value);

private:
    void Set(float value, bool notify);
    float current = 0.0f;
};
