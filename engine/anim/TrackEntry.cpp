/*
 * Ties an entry to a clip inside its skeleton data and works out its place in the current pass.
 */
#include "engine/anim/TrackEntry.h"

#include <algorithm>
#include <utility>

TrackEntry::TrackEntry(std::shared_ptr<const SkeletonData> data, const AnimationClip& clip, int track, bool loop,
                       int64_t bornFrame)
    : loop(loop), data(std::move(data)), clip(&clip), track(track), bornFrame(bornFrame) {}

float TrackEntry::AnimationTime() const {
    const double duration = clip->duration;
    // Must come first: after one pass of a 2-second clip the formula below gives 2 - 2 × 1 = 0,
    // the start instead of the end.
    if (holding) return clip->duration;
    return static_cast<float>(std::clamp(trackTime - duration * completedPasses, 0.0, duration));
}
