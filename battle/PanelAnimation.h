#pragma once
#include <string>
#include <string_view>

class SkeletonAnimator;

// The few things the result panels do with their skeletal animations.
class PanelAnimation {
public:
    // Plays name once on track 0 when the skeleton has it; a panel without its art just shows nothing.
    static void PlayOnce(SkeletonAnimator* animation, std::string_view name);
    // Back to no animation, keeping the animator's listeners.
    static void Reinitialize(SkeletonAnimator* animation);
    // The lettering's skin: "T" for traditional Chinese, "E" for every other language.
    static std::string LanguageSkin();
};
