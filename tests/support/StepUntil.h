#pragma once
#include <chrono>
#include <functional>
#include <thread>

#include "engine/core/Engine.h"

// Steps frames until done() holds, at most maxFrames; the network needs real time, so each frame also yields a
// millisecond. True when done() held.
inline bool StepUntil(const std::function<bool()>& done, int maxFrames, double frameSeconds = 1.0 / 60.0) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) return true;
        Engine::Step(frameSeconds);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}
