/*
 * Computes the canvas scale from the mode, the screen and the reference resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Screen.h"

namespace {
constexpr float SmallestFactor = 1e-4f;
}

float CanvasScaler::CurrentScaleFactor() const {
    float factor = scaleFactor;
    if (uiScaleMode == ScaleMode::ScaleWithScreenSize && referenceResolution.x > 0.0f && referenceResolution.y > 0.0f) {
        const float byWidth = std::log2(static_cast<float>(Screen::width()) / referenceResolution.x);
        const float byHeight = std::log2(static_cast<float>(Screen::height()) / referenceResolution.y);
        const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
        // With a reference of 1080 x 1920 on a 2160 x 960 screen the logs are 1 and -1; a match of
        // 0.5 gives exponent 0, so the factor is 1.
        factor = std::exp2(byWidth + (byHeight - byWidth) * match);
    }
    return std::max(factor, SmallestFactor);
}
