#pragma once
#include <cstdint>
#include <string>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/ObjectRef.h"

class PlayerFrame;

// A mate slot of the party: an animation that walks with its puppy and shows the buddy effect.
class Mate final : public Behaviour {
public:
    int32_t slotIndex = 0;
    int32_t unitIndex = -1;
    ObjectRef<SkeletonAnimator> skeleton;
    bool isPvpPlayer = false;
    ObjectRef<SkeletonAnimator> buddyEffectSpine;
    bool isInitializeHandler = false;
    // The party this mate belongs to; when unset the player's party.
    ObjectRef<PlayerFrame> ownerParty;

    int32_t UnitIndex() const { return unitIndex; }

    void Awake() override;
    void ChangeMate(int index, bool isSave);
    void SetMateSpineAnimation(const std::string& name, bool isLoop);
    void SetBuddyEffectSpine(bool isBuddy);
};
