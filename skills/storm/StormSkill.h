#pragma once
#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRef.h"
#include "skills/strike/StrikeSkill.h"

// A storm source flown over the battlefield for the row's duration: it opens with "start", strikes while "idle"
// loops, closes with "end" once the duration is up and resets itself when "end" completes.
class StormSkill : public StrikeSkill {
public:
    ObjectRef<GameObject> spineObject;
    ObjectRef<SkeletonAnimator> spineAnimation;

    void Awake() override;
    // "idle" is looping: the source moves and strikes.
    bool IsStorming() const;

protected:
    // The source's skeleton in the clip table.
    virtual const char* SourceSkeleton() const = 0;
    // Moves the skill object above and just ahead of the caster and shows it.
    void PlaceOverCaster();
    // Shows the source and plays "start" with this cast's completion handler.
    void PlaySkill();
    // Once the duration is up: plays "end" (once) and returns true, and the frame does nothing else.
    bool EndAtDuration();
    // Clears the source's tracks, drops the cast's handler, takes the side's mask anew and hides the source and
    // the skill object.
    void StopSource();

private:
    void HandleAnimationStateComplete(const TrackEntry& entry);
    int completeHandler = -1;
};
