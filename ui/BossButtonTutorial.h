#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/Vector2.h"

// The hint bouncing over the boss button, on the HUD's bossButtonTutorial object.
class BossButtonTutorial final : public Behaviour {
public:
    Vector2 originpos;
    float bbutton_time = 0.0f;

    static constexpr float BounceHeight = 20.0f;
    static constexpr const char* HintKey = "defeat the boss\nClear the stage!";

    void OnEnable() override;
    void Update() override;
};
