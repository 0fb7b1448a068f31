#pragma once
#include <chrono>

// Holds the window's loop to the target frame rate (Time::TargetFrameRate) and measures each frame.
class FrameLimiter {
public:
    FrameLimiter();
    // Waits until the next frame is due (not at all for a rate of 0 or less) and returns the seconds
    // since the previous frame, at most MaxDelta so that a stall (a dragged window) is not one huge step.
    float Wait();

    static constexpr float MaxDelta = 0.1f;

private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point _last;
    Clock::time_point _due;
};
