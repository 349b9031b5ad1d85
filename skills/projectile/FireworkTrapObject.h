#pragma once
#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"

class BoxCollider2D;
class FireworkTrap;

// One trap: it sets itself up, waits for an enemy near it and then fires its volley; unseen for its waiting time,
// it goes away without firing.
class FireworkTrapObject final : public Behaviour {
public:
    ObjectRef<FireworkTrap> fireworkTrap;
    int skillIndex = 0;
    float duringTime = 0.0f;
    ObjectRef<SkeletonAnimator> spineAnimation;
    // Only its shape is read: it is disabled, so no query or contact finds it.
    ObjectRef<BoxCollider2D> boxCollider;
    float skillTime = 0.0f;
    // Kept between placements.
    float effectTime = 0.0f;

    // The template of a trap: its skeleton and its blast box, hidden.
    static void Template(GameObject& root);

    void Awake() override;
    void Update() override;
    void InitObject();
    void StorageObject();

private:
    void HandleComplete(const TrackEntry& entry);
    void HandleEvent(const AnimationEvent& event);
    bool Playing(const char* name) const;
};
