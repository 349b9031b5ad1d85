#include "minigames/DroneRewardSlotAnimation.h"

#include "engine/core/GameObject.h"

void DroneRewardSlotAnimation::OnEnable() {
    playing = nullptr;
    SkeletonAnimator* effect = skeleton.Get();
    if (!effect) return;
    effect->ClearTracks();
    playing = effect->SetAnimation(0, "Drone_reward", false);
}

void DroneRewardSlotAnimation::Update() {
    // Without its clip the effect has nothing to show.
    if (!playing || playing->IsComplete()) gameObject().SetActive(false);
}
