/*
 * Turns the elapsed fraction of a tween into progress, with one formula for each curve.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {
// Four parabolas of equal steepness, each shifted to its own low point and raised. They meet at 1:
// the first ends at 7.5625 / 2.75^2 = 1, the last at 0.015625 + 0.984375 = 1.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
}  // namespace

float EaseValue(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
        case Ease::Flash:
            return t;
        case Ease::InQuad:
        case Ease::InFlash:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        // At t = 0.5, u is -0.5 and the result about 1.088, past the end; at t = 1 it is exactly
        // 1.
        case Ease::OutBack: {
            constexpr float s = 1.70158f;
            float u = t - 1;
            return 1 + u * u * ((s + 1) * u + s);
        }
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::OutCirc: {
            float u = t - 1;
            return std::sqrt(std::max(0.0f, 1 - u * u));
        }
    }
    return t;
}

}  // namespace eng
