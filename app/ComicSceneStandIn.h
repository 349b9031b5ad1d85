#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

// The prologue comic until it is built: shows its pages for their time, then moves on to the game scene as the
// comic will. The page time is the setting "comic.standInSeconds".
class ComicSceneStandIn final : public Behaviour {
public:
    static constexpr double DefaultSeconds = 3.0;

    void Start() override;

private:
    Routine ShowPages();
};
