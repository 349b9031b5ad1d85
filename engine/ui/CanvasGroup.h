#pragma once
#include "engine/ui/UiBehaviour.h"

// Settings for the object and everything under it, while enabled: alpha multiplies the drawn alpha, interactable
// false makes every Selectable below not interactable, blocksRaycasts false hides the graphics below from hit tests.
class CanvasGroup final : public UiBehaviour {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
};
