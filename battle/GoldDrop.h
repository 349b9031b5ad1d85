#pragma once
#include "engine/core/Behaviour.h"
#include "engine/ui/Vector2.h"

// The coin that flies from a killed monster to the HUD's gold icon and returns to its pool on arrival. It carries
// no value: the gold was paid when the monster died.
class Gold_piece final : public Behaviour {
public:
    static constexpr float SmoothTime = 0.3f;
    static constexpr float ArriveDistance = 0.1f;

    // The smoothing state, kept between uses.
    Vector2 velocity;

    static void Template(GameObject& root);
    // A critically damped step of current towards target over about smoothTime, updating velocity.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime);

    void Update() override;
};
