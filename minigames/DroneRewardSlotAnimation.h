#pragma once
#include <memory>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/ObjectRef.h"
#include "engine/ui/UiBehaviour.h"

// The reveal effect of one drone reward slot: each showing plays "Drone_reward" once from the start, then hides.
class DroneRewardSlotAnimation final : public UiBehaviour {
public:
    ObjectRef<SkeletonAnimator> skeleton;

    void OnEnable() override;
    void Update() override;

private:
    std::shared_ptr<TrackEntry> playing;
};
