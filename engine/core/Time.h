#pragma once
#include <cstdint>

// The frame clock. Engine::Step advances it by the frame's seconds at the start of each frame; nothing here reads
// the wall clock. Scaled values follow timeScale, unscaled ones do not.
class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float timeScale();
    // Takes effect from the next frame; 0 freezes scaled time. Negative values count as 0.
    static void SetTimeScale(float scale);
    // Scaled seconds since start.
    static double time();
    // Unscaled seconds since start, counted in frames.
    static double unscaledTime();
    // Unscaled seconds since start; the same stepped clock as unscaledTime.
    static double realtimeSinceStartup();
    // unscaledTime for a reader on any thread: the latest frame's, read atomically.
    static double unscaledTimeAnyThread();
    // Frames begun so far: 1 during the first frame.
    static int64_t frameCount();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);

private:
    friend class Engine;
    static void Advance(double seconds);
    static void Reset();
};
