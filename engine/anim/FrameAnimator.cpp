/*
 * Plays one clip at a time by adding up frame time and turning it into passes of the clip.
 * SetClips supplies the clips, SetTrigger picks one and restarts the clock, and Update moves the
 * clock that NormalizedTime and IsPlaying read.
 */
#include "engine/anim/FrameAnimator.h"

#include <algorithm>
#include <utility>

#include "engine/anim/AnimationClipTable.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"

void FrameAnimator::SetClips(std::shared_ptr<const SkeletonData> newClips) {
    clips = std::move(newClips);
    // current points into the old clips, which may be freed now, so it must not outlive the swap.
    current = nullptr;
    time = 0.0;
}

bool FrameAnimator::SetClips(std::string_view owner) {
    std::shared_ptr<const SkeletonData> found = AnimationClipTable::Shared().Find(owner);
    if (!found) {
        Debug::LogWarning("FrameAnimator on " + gameObject().name + ": the clip table has no owner \"" +
                          std::string(owner) + "\"");
        return false;
    }
    SetClips(std::move(found));
    return true;
}

void FrameAnimator::SetTrigger(std::string_view name) {
    const AnimationClip* clip = clips ? clips->FindAnimation(name) : nullptr;
    if (!clip) {
        Debug::LogWarning("FrameAnimator on " + gameObject().name + ": no clip \"" + std::string(name) + "\"");
        return;
    }
    current = clip;
    time = 0.0;
    triggeredFrame = Time::frameCount();
}

std::string FrameAnimator::CurrentClipName() const {
    return current ? current->name : std::string();
}

float FrameAnimator::NormalizedTime() const {
    if (!current) return 0.0f;
    const double passes = time / current->duration;
    // A clip of 0.5 seconds at time 1.25 gives 2.5 when it loops and 1 when it does not.
    return static_cast<float>(current->loop ? passes : std::min(passes, 1.0));
}

bool FrameAnimator::IsPlaying() const {
    return current && (current->loop || time < current->duration);
}

void FrameAnimator::Update() {
    if (!current || triggeredFrame >= Time::frameCount()) return;
    // A negative speed counts as 0, so time never runs backwards.
    time += static_cast<double>(Time::deltaTime()) * std::max(speed, 0.0f);
}
