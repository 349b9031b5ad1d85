/*
 * Holds a single frame clock that changes once per Advance, so readings of time within a frame
 * agree. The clock's fields are plain variables, and only the unscaled time has an atomic copy for
 * other threads.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Debug.h"

namespace {
constexpr float DefaultFixedDeltaTime = 0.02f;

struct Clock {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    int64_t frameCount = 0;
    float fixedDeltaTime = DefaultFixedDeltaTime;
};

Clock frameClock;
std::atomic<double> sharedUnscaledTime{0.0};
}  // namespace

float Time::deltaTime() {
    return frameClock.deltaTime;
}
float Time::unscaledDeltaTime() {
    return frameClock.unscaledDeltaTime;
}
float Time::timeScale() {
    return frameClock.timeScale;
}
double Time::time() {
    return frameClock.time;
}
double Time::unscaledTime() {
    return frameClock.unscaledTime;
}
double Time::realtimeSinceStartup() {
    return frameClock.unscaledTime;
}
double Time::unscaledTimeAnyThread() {
    // Relaxed order is enough because the value stands alone and announces no other data.
    return sharedUnscaledTime.load(std::memory_order_relaxed);
}
int64_t Time::frameCount() {
    return frameClock.frameCount;
}
float Time::fixedDeltaTime() {
    return frameClock.fixedDeltaTime;
}

void Time::SetTimeScale(float scale) {
    if (scale < 0.0f) Debug::LogWarning("Time scale below 0 counts as 0");
    frameClock.timeScale = std::max(scale, 0.0f);
}

void Time::SetFixedDeltaTime(float seconds) {
    // Zero, negative and NaN values are ignored and the previous step stays, so it is above 0 at
    // all times.
    if (seconds > 0.0f) frameClock.fixedDeltaTime = seconds;
}

void Time::Advance(double seconds) {
    // A negative step adds no time but still counts as a frame.
    seconds = std::max(seconds, 0.0);
    const double scaled = seconds * frameClock.timeScale;
    frameClock.unscaledDeltaTime = static_cast<float>(seconds);
    frameClock.deltaTime = static_cast<float>(scaled);
    // The totals add the double values, not the float deltas, so float rounding does not pile up.
    // A step of 0.5 at scale 2 adds 1.0 here and 0.5 to unscaledTime.
    frameClock.time += scaled;
    frameClock.unscaledTime += seconds;
    sharedUnscaledTime.store(frameClock.unscaledTime, std::memory_order_relaxed);
    ++frameClock.frameCount;
}

void Time::Reset() {
    frameClock = Clock{};
    sharedUnscaledTime.store(0.0, std::memory_order_relaxed);
}
