/*
 * Maps a tween's played fraction to an eased one with a formula per curve.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

float EvaluateEase(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutQuad:
            return t * (2.0f - t);
        case Ease::OutBack: {
            const float u = t - 1.0f;
            // At t = 0, u is -1 and the terms cancel to 0; at t = 1 the result is 1.
            return u * u * ((OutBackOvershoot + 1.0f) * u + OutBackOvershoot) + 1.0f;
        }
    }
    return t;
}
