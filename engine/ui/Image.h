#pragma once
#include <string>

#include "engine/ui/Graphic.h"

// A sprite, named; the art itself is the renderer's business.
class Image final : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    std::string sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;

    // How much of a Filled image shows, 0..1.
    float fillAmount() const { return fill; }
    // Clamped to 0..1.
    void SetFillAmount(float amount);
    // Sizes the rect to the sprite's registered size (SpriteSizes); false, and the size unchanged, without one.
    bool SetNativeSize();

private:
    float fill = 1.0f;
};
