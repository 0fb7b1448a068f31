#pragma once
#include <functional>

#include "engine/core/Event.h"

namespace eng {

// One frame of the game, in the engine's fixed order: input; fixed steps of 0.02 s of scaled time
// (FixedUpdate of all, then the systems' step); Update; routines and delayed calls; tweens; LateUpdate;
// the camera rig; drawing; then deferred destroys and a requested scene load.
class GameLoop {
public:
    // Advances one frame of `unscaledDelta` seconds.
    static void RunFrame(float unscaledDelta);

    // Filled in by the input backend and the window.
    static Event<>& InputPhase();
    static Event<>& DrawPhase();

    // Most fixed steps one frame may take, so a long stall does not snowball.
    static constexpr int MaxFixedStepsPerFrame = 8;
    static void ResetClock() { _accumulator = 0; }

private:
    static inline double _accumulator = 0;
};

}  // namespace eng
