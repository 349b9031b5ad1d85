#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/Vector2.h"

class GameObject;

// The event coin that flies from a killed monster to the HUD's coin-event button and returns to its pool on
// arrival. It carries no value: the coin was counted when the monster died.
class OpenCoinPiece final : public Behaviour {
public:
    static constexpr float SmoothTime = 0.3f;
    static constexpr float ArriveDistance = 0.1f;

    // The smoothing state, kept between uses.
    Vector2 velocity;
    ObjectRef<GameObject> object_sprite;

    static void Template(GameObject& root);

    void Update() override;
};
