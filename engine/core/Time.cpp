/*
 * Advances the scaled and unscaled frame clocks and sets them back to their starting values.
 */
#include "engine/core/Time.h"

namespace eng {

void Time::BeginFrame(float unscaledDelta) {
    _unscaledDeltaTime = unscaledDelta;
    _deltaTime = unscaledDelta * _timeScale;
    _time += _deltaTime;
    _unscaledTime += unscaledDelta;
    ++_frameCount;
}

void Time::Reset() {
    // The target frame rate is kept across a reset.
    _deltaTime = _unscaledDeltaTime = 0;
    _time = _unscaledTime = 0;
    _timeScale = 1;
    _frameCount = 0;
    _inFixedStep = false;
}

}  // namespace eng
