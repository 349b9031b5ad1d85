#pragma once
#include "battle/Character.h"

// The main puppy (party slot 0): drives the walk and attack animations, takes every hit on the party and fires
// the double-shot bonus missile.
class Main_Character final : public Character {
public:
    void Update() override;
    void SpineAnimationHandleEvent(TrackEntry& trackEntry, const AnimationEvent& e) override;
    void SpineAnimationHandleComplete(TrackEntry& trackEntry) override;
    void TakeDamage(double damage, GameObject* target, bool isCritical) override;
    int GetSlotIndex() const override { return 0; }
    void Initialize() override;
    void ChangePuppy(int index) override;
};
