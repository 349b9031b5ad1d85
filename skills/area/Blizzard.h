#pragma once
#include <vector>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/RoutineHandle.h"
#include "skills/strike/StrikeSkill.h"

// A snowstorm of three clouds, started half a second apart, that travels with the caster's party and strikes up
// to maxTarget enemies in its box every delay seconds, tagged or not.
class Blizzard final : public StrikeSkill {
public:
    static constexpr float StormStagger = 0.5f;

    std::vector<ObjectRef<GameObject>> spineObjectList;
    std::vector<ObjectRef<SkeletonAnimator>> spineAnimationList;
    float timer = 0.0f;
    float attackTimer = 0.0f;

    void Awake() override;
    void Update() override;
    void SkillReady() override;
    std::string GetInfo() override { return StrikeInfo(3); }
    void InitializeObject() override;

    void Attack();

private:
    Routine PlaySkill();
    void StartStorm(std::size_t i);

    RoutineHandle playSkill;
};
