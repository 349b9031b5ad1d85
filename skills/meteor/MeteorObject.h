#pragma once
#include "data/SkillData.h"
#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector3.h"

class CircleCollider2D;
class Meteor;
class PlayerFrame;

// One meteor: falls from the upper left onto its target point, explodes there with a shake and a sound, and deals
// its own damage, each with its own roll, to every enemy inside its radius. Then it returns to its skill's pool.
class MeteorObject final : public Behaviour {
public:
    SkillData skillData;
    int skillListIndex = -1;
    Vector3 targetPosition;
    bool isOnTargetPosition = false;
    // Its radius is the explosion's; it is never enabled, so no query finds the meteor itself.
    ObjectRef<CircleCollider2D> circleCollider2D;
    ObjectRef<GameObject> meteorSpineObject;
    ObjectRef<SkeletonAnimator> meteorSpineAnimation;
    ObjectRef<GameObject> explosionSpineObject;
    ObjectRef<SkeletonAnimator> explosionSpineAnimation;
    int layermask = 0;
    bool isCritical = false;
    float timer = 0.0f;
    bool isPvpPlayer = false;
    // The skill that called it down.
    ObjectRef<Meteor> meteor;

    // The meteor with its falling and exploding graphics and its radius, hidden.
    static void Template(GameObject& root);

    void InitializeSkillData(const SkillData& row);
    // Starts the fall; its launch calls it. Shown again with its skill, it falls on.
    void SkillReady();
    void Update() override;
    // Back to its skill's pool, hidden.
    void InitializeObject();
    void MoveObject(float speed);

    double GetTotalDamage();
    bool IsCriticalAttack();
    float GetDamageFactorValue();

private:
    // The rival's party for the rival's meteor, else the player's.
    const PlayerFrame* ActingParty() const;
    void PlayExplosion();
    void Attack();
    void HandleAnimationStateComplete(const TrackEntry& entry);

    int completeHandler = -1;
};
