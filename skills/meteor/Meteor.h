#pragma once
#include <deque>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/Vector3.h"
#include "skills/strike/StrikeSkill.h"

class MeteorObject;

// While it runs, calls down a volley of meteors every delay seconds, up to and including the duration: one at
// each of up to maxTarget enemies near the party, or a few at random spots in front of it when none is near.
class Meteor final : public StrikeSkill {
public:
    Prefab meteorObject;
    // This skill's idle meteors; each side's skill keeps its own.
    std::deque<ObjectRef<MeteorObject>> meteoPoolQueue;
    float meteorSummonDelay = 0.0f;

    void Awake() override;
    // The meteors and their target points scroll with the world; the skill object stays.
    void MoveObject(float speed) override;
    void SkillReady() override;
    std::string GetInfo() override;
    void InitializeObject() override;

    // Meteors made so far.
    int MeteorCount() const { return gameObject().childCount(); }
    // Back into this skill's pool, once.
    void Enqueue(MeteorObject& meteor);

private:
    Routine PlaySkill();
    void FindRandomTarget();
    MeteorObject& CreateMeteor();
    // Sends one meteor down onto target from a random height up and to the left.
    void Launch(Vector3 target);
    static Vector3 RandomTargetPoint();

    RoutineHandle volley;
};
