#pragma once
#include "engine/core/Behaviour.h"
#include "skills/DoubleShot.h"
#include "skills/Rage.h"
#include "skills/Shield.h"

class Skills;

// One fighting side's skills. Until the skills are built it equips none: it keeps the shared skill states at
// rest and counts the calls the battle makes, so a test can see them.
class SkillManager final : public Behaviour {
public:
    Shield shield;
    DoubleShot doubleShot;
    Rage rage;

    int initializeCount = 0;
    int cooldownResets = 0;
    int objectResets = 0;
    int slotUiRedraws = 0;
    float scrolled = 0;

    void InitializeSkill() { ++initializeCount; }
    void ResetSkillCooldown() { ++cooldownResets; }
    void ResetSkillObject() { ++objectResets; }
    // The equipped skills' objects scroll like the map; with none equipped only the distance is kept.
    void MoveObject(float speed);
    void InitializeSlotUi(bool /*isUserLevelUp*/) { ++slotUiRedraws; }
    // No skill is equipped yet: none has the index.
    Skills* GetSkill(int /*presetIndex*/, int /*skillIndex*/) { return nullptr; }
};
