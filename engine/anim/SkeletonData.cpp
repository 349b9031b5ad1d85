#include "engine/anim/SkeletonData.h"

#include <algorithm>
#include <utility>

SkeletonData::SkeletonData(std::string owner, std::vector<AnimationClip> clips)
    : ownerKind(std::move(owner)), animations(std::move(clips)) {
    // Playback walks the events in time order; equal times keep the order they were written in.
    for (AnimationClip& clip : animations) {
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }
}

const AnimationClip* SkeletonData::FindAnimation(std::string_view name) const {
    for (const AnimationClip& clip : animations) {
        if (clip.name == name) return &clip;
    }
    return nullptr;
}
