#pragma once
#include <functional>

#include "engine/anim/SkeletonAnimator.h"
#include "engine/core/ObjectRef.h"

// The event, completion and end handlers one owner keeps on one skeleton, removed together. Attaching again first
// removes what was attached, so a second cast never doubles a handler.
class SkeletonHandlers {
public:
    using OnEvent = std::function<void(TrackEntry&, const AnimationEvent&)>;
    using OnTrack = std::function<void(TrackEntry&)>;

    void Attach(SkeletonAnimator& skeleton, OnEvent onEvent, OnTrack onComplete, OnTrack onEnd = {});
    void Detach();
    bool Attached() const { return eventId >= 0 || completeId >= 0 || endId >= 0; }

private:
    ObjectRef<SkeletonAnimator> animator;
    int eventId = -1;
    int completeId = -1;
    int endId = -1;
};

// A hidden child of parent named name, playing the owner kind skeleton of the clip table.
SkeletonAnimator& MakeSkeletonChild(GameObject& parent, const char* name, const char* skeleton);
