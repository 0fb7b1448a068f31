#pragma once
#include "engine/core/Component.h"

namespace eng {

// Shakes the view of its scene's camera rig: an oscillation along a direction that dies away over its
// duration. Impulses add up while they overlap.
class CameraImpulseSource : public Component {
public:
    struct Settings {
        float Amplitude = 0.2f;  // world units at the start
        float Duration = 0.25f;  // seconds until it is gone
        float Frequency = 18;    // oscillations per second
        Vector2 Direction{0, -1};
    };

    CameraImpulseSource() = default;
    explicit CameraImpulseSource(Settings settings) : _settings(settings) {}

    // One impulse with the designer settings.
    void GenerateImpulse();
    // One impulse along `velocity`, whose length scales the amplitude.
    void GenerateImpulse(Vector2 velocity);

    const Settings& GetSettings() const { return _settings; }
    void SetSettings(const Settings& settings) { _settings = settings; }

private:
    Settings _settings;
};

}  // namespace eng
