#pragma once
#include "engine/core/Behaviour.h"

// A text that rises for two seconds and then hides itself.
class ComboScoreText final : public Behaviour {
public:
    static constexpr float RiseSeconds = 2.0f;

    float speed = 100.0f;
    float time = RiseSeconds;

    void OnEnable() override;
    void Update() override;
};
