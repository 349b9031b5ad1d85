#pragma once
#include <functional>

#include "engine/core/Singletone.h"

// The PvP race. Until it is built a race set up here never plays, so the mode returns to the stage at once.
class PvpManager final : public Singletone<PvpManager> {
public:
    bool isPlaying = false;
    std::function<void()> GameProcess;
    int settingCount = 0;
    float scrolled = 0;

    void GameSetting() { ++settingCount; }
    void MoveObjects(float speed) { scrolled += speed; }
};
