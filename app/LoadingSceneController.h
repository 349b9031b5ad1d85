#pragma once
#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Behaviour.h"

// Enabled by the last start step: loads the prologue comic for a new account, else the game scene, in the
// background, and lets it activate one second of game time after the load has reached 90 %.
class LoadingSceneController final : public Behaviour {
public:
    static constexpr double ReadyProgress = 0.9;
    static constexpr double ActivationDelaySeconds = 1.0;

    bool load = false;
    std::string sceneName;
    std::shared_ptr<AsyncOperation> operation;
    // Game time at which the loaded scene may activate; 0 until the load is ready.
    double time = 0.0;

    void OnEnable() override;
    void Update() override;
};
