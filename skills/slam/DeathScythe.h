#pragma once
#include <string>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Routine.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/ui/Color.h"
#include "skills/strike/StrikeSkill.h"

// Tints the screen, summons a scythe over the party and sweeps every enemy in a circle around it.
class DeathScythe final : public StrikeSkill {
public:
    ObjectRef<CircleCollider2D> circleCollider2D;
    ObjectRef<GameObject> DeathScthe_1;
    ObjectRef<SkeletonAnimator> DeathScthe_1SpineAnim;
    ObjectRef<GameObject> DeathScthe_2;
    ObjectRef<SkeletonAnimator> DeathScthe_2SpineAnim;

    // The tint of the full-screen fade image; its alpha rises while the scythe is summoned.
    static constexpr Color Tint{0.51f, 0.43f, 0.26f, 0.0f};
    static constexpr float TintAlphaStep = 0.01f;
    static constexpr int TintSteps = 70;
    static constexpr double TintStepSeconds = 0.01;

    void Awake() override;
    // Pinned over the caster.
    void Update() override;
    void SkillReady() override;
    std::string GetInfo() override { return StrikeInfo(3); }
    void InitializeObject() override;

    void Attack();
    void SetAnim1(const std::string& name);
    void SetAnim2(const std::string& name);
    // Raises the tint on real time, so game speed and pause do not change it.
    Routine FadeIn();

private:
    static void SetFade(Color color);
};
