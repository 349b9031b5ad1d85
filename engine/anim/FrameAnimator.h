#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Behaviour.h"

// A sprite frame animation whose clips start by trigger, such as the death puff's "Dead". Its clips and their
// lengths come from the clip table like a skeleton's; events are not told. The renderer picks the frame from
// NormalizedTime. Time runs as for SkeletonAnimator: Time::deltaTime() × speed, from the frame after the trigger.
class FrameAnimator final : public Behaviour {
public:
    float speed = 1.0f;

    void SetClips(std::shared_ptr<const SkeletonData> clips);
    // The owner kind's clips from the shared clip table; false (a warning, nothing changed) when it has none.
    bool SetClips(std::string_view owner);
    // Plays the clip of that name from its start, also when it already plays. An unknown name logs a warning and
    // changes nothing.
    void SetTrigger(std::string_view name);

    // Empty before the first trigger.
    std::string CurrentClipName() const;
    // Passes played: 0 at the start, 1 at the end of the first; a clip made to play once stops at 1.
    float NormalizedTime() const;
    // A looping clip, or one played once that has not reached its end.
    bool IsPlaying() const;

    void Update() override;

private:
    std::shared_ptr<const SkeletonData> clips;
    const AnimationClip* current = nullptr;
    double time = 0.0;
    int64_t triggeredFrame = -1;
};
