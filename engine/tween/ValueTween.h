/*
 * Blends a float or vector from a captured start to a fixed end and passes the result to a setter.
 * TweenCore decides the loop and the time within it, and Render turns these into an eased
 * fraction. The start is read once, at the first Render, and kept through every restart, so a
 * rewind has a value to put back.
 */
#pragma once
#include <algorithm>
#include <functional>
#include <utility>

#include "engine/core/Vector3.h"
#include "engine/tween/TweenCore.h"
#include "engine/ui/Vector2.h"

// k is not clamped, so an eased value beyond 1 overshoots: from 0 to 10 with k at 1.1 gives 11.
inline float TweenLerp(float from, float to, float k) {
    return from + (to - from) * k;
}
inline Vector2 TweenLerp(Vector2 from, Vector2 to, float k) {
    return from + (to - from) * k;
}
inline Vector3 TweenLerp(Vector3 from, Vector3 to, float k) {
    return from + (to - from) * k;
}

// Moves a value from where it stands when the tween starts (after its delay) to endValue, through a setter.
template <typename T>
class ValueTween final : public TweenCore {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T endValue, double duration)
        : getter(std::move(getter)), setter(std::move(setter)), endValue(endValue), duration(std::max(duration, 0.0)) {}

    double LoopDuration() const override { return duration; }

protected:
    void Render(double loopTime, int64_t loopIndex) override {
        if (!captured) {
            startValue = getter();
            captured = true;
        }
        // A zero duration has no fraction to compute, so it counts as fully played and lands on
        // the end value.
        float played = duration > 0.0 ? static_cast<float>(std::clamp(loopTime / duration, 0.0, 1.0)) : 1.0f;
        // Mirrored before easing, so the way back retraces the same curve: a quarter into loop 1,
        // the ease is evaluated at 0.75.
        if (loopType == LoopType::Yoyo && loopIndex % 2 == 1) played = 1.0f - played;
        setter(TweenLerp(startValue, endValue, EvaluateEase(ease, played)));
    }

    void RewindValues() override {
        // A tween that never showed a value has changed nothing and has no start to restore.
        if (captured) setter(startValue);
    }

private:
    std::function<T()> getter;
    std::function<void(T)> setter;
    T endValue;
    T startValue{};
    double duration;
    bool captured = false;
};
