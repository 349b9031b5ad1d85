#pragma once
#include <string>

#include "data/EffectType.h"
#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"

// The element-coloured spark on an enemy hit by a party attack or skill: one of seven animations plays clip
// "01", "02" or "03" once at a random angle, then the effect returns itself to its pool.
class HitEffect final : public Behaviour {
public:
    ObjectRef<SkeletonAnimator> normalSkel;
    ObjectRef<SkeletonAnimator> fireSkel;
    ObjectRef<SkeletonAnimator> iceSkel;
    ObjectRef<SkeletonAnimator> electricSkel;
    ObjectRef<SkeletonAnimator> posion_GreenSkel;
    ObjectRef<SkeletonAnimator> posion_PurpleSkel;
    ObjectRef<SkeletonAnimator> ufoSkel;
    std::string currentAnimation;
    EffectType currentEffect = EffectType::None;
    // Degrees about the view axis, for the renderer.
    float angle = 0.0f;

    // The effect with its seven element animations as children, each on the owner kind "hit_effect".
    static void Template(GameObject& root);

    // The caller places and activates the effect first.
    void InitializeData(EffectType effectType);

private:
    SkeletonAnimator* SkeletonOf(EffectType type) const;
    void SetSkelelton(SkeletonAnimator& skel);
};
