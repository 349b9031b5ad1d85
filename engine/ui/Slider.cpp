/*
 * Keeps a slider's value within its range and its fill in step with it; the setters end in Set.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0.0f;
    return std::clamp((current - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(value, 0.0f, 1.0f));
}

void Slider::Set(float value, bool notify) {
    // The bounds are sorted so a reversed range also works: with minValue 10 and maxValue 0, a
    // value of 4 stays 4 and normalizedValue gives (4 - 10) / (0 - 10) = 0.6.
    float next = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) next = std::round(next);
    if (next == current) return;
    current = next;
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin = {0.0f, 0.0f};
        fill->anchorMax = {normalizedValue(), 1.0f};
    }
    if (notify) onValueChanged.Invoke(current);
}
