#pragma once

namespace eng {

// Frame time, as the loop advances it. Scaled values stop at time scale 0; unscaled ones go on.
class Time {
public:
    static constexpr float FixedDeltaTime = 0.02f;

    // Inside a fixed step this is the step's length, so FixedUpdate code may use either.
    static float DeltaTime() { return _inFixedStep ? FixedDeltaTime : _deltaTime; }
    static float UnscaledDeltaTime() { return _unscaledDeltaTime; }
    static double TimeSinceStart() { return _time; }
    static double UnscaledTime() { return _unscaledTime; }
    static float TimeScale() { return _timeScale; }
    static void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }
    static long FrameCount() { return _frameCount; }
    static bool InFixedStep() { return _inFixedStep; }
    static int TargetFrameRate() { return _targetFrameRate; }
    static void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }

    // Driven by the loop only.
    static void BeginFrame(float unscaledDelta);
    static void SetInFixedStep(bool inStep) { _inFixedStep = inStep; }
    static void Reset();

private:
    static inline float _deltaTime = 0;
    static inline float _unscaledDeltaTime = 0;
    static inline double _time = 0;
    static inline double _unscaledTime = 0;
    static inline float _timeScale = 1;
    static inline long _frameCount = 0;
    static inline bool _inFixedStep = false;
    static inline int _targetFrameRate = 60;
};

}  // namespace eng
