#pragma once
#include "engine/core/Behaviour.h"

// Fits its camera's screen part to the 9:16 portrait format, leaving black bars where the screen is longer or
// wider.
class CameraResolution final : public Behaviour {
public:
    static constexpr float PortraitRatio = 0.5625f;

    void Awake() override;
};
