#pragma once

namespace eng {

// The shape of a tween's progress over its duration.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,  // the default: quick start, soft landing
    InOutQuad,
    OutBack,    // overshoots the end a little and settles back
    OutBounce,  // lands and bounces, like a dropped coin
    OutCirc,    // sqrt(1 - (t - 1)^2)
    Flash,      // one straight dash to the end (no easing at either end)
    InFlash,    // a dash that speeds up into the end
};

// What a tween uses unless told otherwise.
inline constexpr Ease DefaultEase = Ease::OutQuad;

// Progress at fraction t of the duration: 0 at t = 0, 1 at t = 1 (t is clamped to [0, 1]).
float EaseValue(Ease ease, float t);

}  // namespace eng
