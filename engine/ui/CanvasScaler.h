#pragma once
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/Vector2.h"

// Sizes the canvas on its object for the screen, so layouts written for one resolution fit every screen.
class CanvasScaler final : public UiBehaviour {
public:
    enum class ScaleMode {
        // Canvas units are pixels times scaleFactor.
        ConstantPixelSize,
        // The canvas keeps referenceResolution on the axis chosen by matchWidthOrHeight.
        ScaleWithScreenSize,
    };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{1080.0f, 1920.0f};
    // 0 keeps the reference width, 1 the reference height; between them the factor blends on a log scale, so
    // doubling one axis and halving the other meet at 1.
    float matchWidthOrHeight = 0.0f;

    // Screen pixels per canvas unit for the current screen; never 0 or below.
    float CurrentScaleFactor() const;
};
