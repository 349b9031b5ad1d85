#pragma once
#include <functional>

#include "engine/core/ObjectRef.h"
#include "engine/core/Singletone.h"

class SkillManager;

// The PvP race. Until it is built a race set up here never plays, so the mode returns to the stage at once.
class PvpManager final : public Singletone<PvpManager> {
public:
    enum class Season { Normal = 0, Pinata = 1 };

    bool isPlaying = false;
    Season currentSeason = Season::Normal;
    // The rival side's skills.
    ObjectRef<SkillManager> skillManager;
    std::function<void()> GameProcess;
    int settingCount = 0;
    float scrolled = 0;

    void GameSetting() { ++settingCount; }
    void MoveObjects(float speed) { scrolled += speed; }
};
