#pragma once
#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Vector3.h"

class BoxCollider2D;
class SharpnessHail;

// One hail shard: it forms, falls from its start height and bursts where it lands, striking under its box.
class HailObject final : public Behaviour {
public:
    static constexpr float PROJECTILE_SPEED = 15.0f;

    ObjectRef<SharpnessHail> shapnessHail;
    ObjectRef<SkeletonAnimator> objectAnimation;
    ObjectRef<SkeletonAnimator> effectAnimation;
    ObjectRef<SkeletonAnimator> startAnimation;
    // Only its shape is read: it is disabled, so no query or contact finds it.
    ObjectRef<BoxCollider2D> boxCollider;
    Vector3 startPosition{0.0f, 4.4f, 0.0f};
    Vector3 endPosition{0.0f, 0.0f, 0.0f};

    // A hidden shard of skill under parent, with its three skeletons and its impact box.
    static HailObject& Make(GameObject& parent, SharpnessHail& skill);

    void Awake() override;
    void Update() override;
    void InitObject();
    // Any of its parts is shown.
    bool IsShown() const { return gameObject().activeSelf(); }

private:
    void HandleStartEvent(const AnimationEvent& event);
    void HandleStartComplete(const TrackEntry& entry);
    void HandleEffectEvent(const AnimationEvent& event);
    void HandleEffectComplete(const TrackEntry& entry);
};
