#pragma once
#include "engine/core/Behaviour.h"

// The run dust under the party: loops while the party runs, stops when it halts.
class RunEffectBg final : public Behaviour {
public:
    bool isLooping = false;

    void SetEffectLoop(bool isRun) { isLooping = isRun; }
};
