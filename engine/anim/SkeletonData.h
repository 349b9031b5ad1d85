#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

// The animations of one kind of skeleton (a puppy, a monster, a skill's effect), as the clip table gives them.
class SkeletonData {
public:
    SkeletonData(std::string owner, std::vector<AnimationClip> clips);

    const std::string& owner() const { return ownerKind; }
    const std::vector<AnimationClip>& clips() const { return animations; }
    // nullptr when the skeleton has no animation of that exact name.
    const AnimationClip* FindAnimation(std::string_view name) const;

private:
    std::string ownerKind;
    std::vector<AnimationClip> animations;
};
