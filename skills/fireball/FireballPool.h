#pragma once
#include <deque>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/RoutineHandle.h"
#include "skills/Skills.h"

class Fireball;

// While it runs, launches one fireball every delay seconds, up to and including the duration, from just in front
// of the party.
class FireballPool final : public Skills {
public:
    Prefab fireball;
    // This skill's idle fireballs; each side's skill keeps its own.
    std::deque<ObjectRef<Fireball>> FireballPoolQueue;
    float fireSummonDelay = 0.0f;

    void Awake() override;
    void SkillReady() override;
    std::string GetInfo() override;
    void InitializeObject() override;

    // Fireballs made so far.
    int FireballCount() const { return gameObject().childCount(); }
    // Back into this skill's pool, once.
    void Enqueue(Fireball& ball);

private:
    Routine PlaySkill();
    void CallFireball();

    RoutineHandle launches;
};
