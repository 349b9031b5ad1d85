#pragma once
#include <string>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/physics/TriggerHandler.h"
#include "skills/strike/StrikeSkill.h"

class FireballPool;

// One fireball: flies right from in front of its party, burns the first collider tagged "Monster" it touches with
// the skill's damage, shows its hit burst and returns to its skill's pool; untouched, it expires after the row's
// cooldown in seconds.
class Fireball final : public StrikeSkill, public TriggerHandler {
public:
    ObjectRef<GameObject> hitSpineObject;
    ObjectRef<SkeletonAnimator> hitSpineAnimation;
    ObjectRef<GameObject> projectileSpineObject;
    ObjectRef<SkeletonAnimator> projectileSpineAnimation;
    bool isShooting = false;
    float timer = 0.0f;
    // The skill that launched it.
    ObjectRef<FireballPool> pool;

    // The fireball with its trigger and its two graphics, hidden.
    static void Template(GameObject& root);

    void Update() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    // Starts the flight from the party; its launch calls it. Shown again with its skill, it flies on.
    void SkillReady() override;
    std::string GetInfo() override;
    // Back to its skill's pool, hidden.
    void InitializeObject() override;

private:
    // Plays name looping on track 0 with the completion handler; the animations' events mean nothing here.
    void Play(SkeletonAnimator* animation, int& handler, const char* name);
    // Clears the tracks and drops the completion handler.
    static void Stop(SkeletonAnimator* animation, int& handler);
    void HandleAnimationStateComplete(const TrackEntry& entry);

    int projectileHandler = -1;
    int hitHandler = -1;
};
