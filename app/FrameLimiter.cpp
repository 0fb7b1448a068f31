#include "app/FrameLimiter.h"

#include <algorithm>
#include <thread>

#include "engine/core/Time.h"

FrameLimiter::FrameLimiter() : _last(Clock::now()), _due(_last) {}

float FrameLimiter::Wait() {
    int fps = eng::Time::TargetFrameRate();
    auto now = Clock::now();
    if (fps > 0) {
        auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
        _due += period;
        // Fallen behind by more than a frame: start counting again from now rather than rushing.
        if (_due < now - period) _due = now;
        if (_due > now) std::this_thread::sleep_until(_due);
        now = Clock::now();
    }
    float delta = std::chrono::duration<float>(now - _last).count();
    _last = now;
    return std::clamp(delta, 0.0f, MaxDelta);
}
