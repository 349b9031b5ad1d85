#pragma once
#include "engine/ui/UiBehaviour.h"

// A speech bubble that closes itself five real seconds after it opens, pause or not.
class SpeechBubble final : public UiBehaviour {
public:
    float closeTime = OpenSeconds;
    bool isActivate = true;

    static constexpr float OpenSeconds = 5.0f;

    void OnEnable() override;
    void Update() override;
};
