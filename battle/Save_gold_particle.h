#pragma once
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"

// One coin sprite of a coin burst: springs apart, then homes in on its target, faster the closer it gets, and
// hides with a coin sound on arrival.
class Save_gold_particle final : public Behaviour {
public:
    static constexpr float SpreadRange = 0.003f;
    static constexpr int SpreadSteps = 20;
    static constexpr double SpreadStepSeconds = 0.005;
    static constexpr float MinSpeed = 3.0f;
    static constexpr float MaxSpeed = 8.0f;
    static constexpr float ArriveDistance = 0.1f;

    ObjectRef<GameObject> target;
    // The sprite's picture.
    std::string sprite;
    float movingSpeed = 1.0f;
    // The spring-apart phase is over.
    bool init = false;

    void Start() override;
    void Update() override;

private:
    Routine SpringApart();
};
