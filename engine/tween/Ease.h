#pragma once

// Easing curves: each maps the played fraction of a tween (0..1) to the fraction of the way from the start value to
// the end value. OutQuad is the default of every tween.
enum class Ease {
    Linear,
    // Starts slowly, ends fast (a quarter circle).
    InCirc,
    // Starts fast, slows to the end.
    OutQuad,
    // Overshoots the end by up to about 10% and settles back (overshoot OutBackOvershoot).
    OutBack,
};

inline constexpr float OutBackOvershoot = 1.70158f;

// t outside 0..1 is clamped.
float EvaluateEase(Ease ease, float t);
