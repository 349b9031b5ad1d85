#pragma once
#include <string>

// A named moment of an animation: "effect" when a puppy's shot leaves, "attack" when a monster's blow lands.
struct AnimationEvent {
    std::string name;
    // Seconds from the start of the animation.
    float time = 0.0f;

    bool operator==(const AnimationEvent&) const = default;
};
