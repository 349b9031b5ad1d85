#pragma once
#include <string>
#include <vector>

#include "engine/anim/AnimationEvent.h"

// One named animation of a skeleton: how long one pass lasts, whether it is made to loop, and its events in time
// order.
struct AnimationClip {
    std::string name;
    // Seconds; above 0.
    float duration = 0.0f;
    // Made to loop (walk and idle cycles). A play call that names no loop flag uses it.
    bool loop = false;
    std::vector<AnimationEvent> events;
};
