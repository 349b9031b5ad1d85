#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/anim/AnimationCallbacks.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationEvent.h"
#include "engine/anim/SkeletonData.h"

// One play of an animation on a track of a SkeletonAnimator, from SetAnimation or AddAnimation. Its own handlers
// hear before the animator's. Holding the entry after it left its track is safe; it then hears nothing more.
class TrackEntry {
public:
    TrackEntry(const TrackEntry&) = delete;
    TrackEntry& operator=(const TrackEntry&) = delete;

    // May be changed while it plays: a looping entry set to false ends after its current pass.
    bool loop = false;
    // Speed of this entry, on top of the animator's timeScale; 0 holds it.
    float timeScale = 1.0f;

    AnimationCallbacks<TrackEntry&> onStart;
    AnimationCallbacks<TrackEntry&, const AnimationEvent&> onEvent;
    // After each pass: once for an entry played once, at the end of every pass of a looping one.
    AnimationCallbacks<TrackEntry&> onComplete;
    // When it leaves its track: replaced, cleared, or followed by the entry queued after it.
    AnimationCallbacks<TrackEntry&> onEnd;

    const AnimationClip& Animation() const { return *clip; }
    const std::string& AnimationName() const { return clip->name; }
    int TrackIndex() const { return track; }
    // Seconds played, at the entry's own speed.
    float TrackTime() const { return static_cast<float>(trackTime); }
    // Where in the clip it is: within the current pass of a loop, held at the end once an entry played once is done.
    float AnimationTime() const;
    // At least one pass has ended.
    bool IsComplete() const { return completedPasses > 0; }

private:
    friend class SkeletonAnimator;
    TrackEntry(std::shared_ptr<const SkeletonData> data, const AnimationClip& clip, int track, bool loop,
               int64_t bornFrame);

    // Keeps the clip alive for as long as the entry is held.
    std::shared_ptr<const SkeletonData> data;
    const AnimationClip* clip;
    int track;
    int64_t bornFrame;
    double trackTime = 0.0;
    // A current entry: seconds still to wait before it plays. A queued one: the time of the entry before it at
    // which it takes over.
    double delay = 0.0;
    int completedPasses = 0;
    std::size_t nextEvent = 0;
    // A pass ended while it was not looping: it rests on its last pose.
    bool holding = false;
};
