/*
 * Passes impulses to the scene's CameraRig, which runs and fades its own copy, so later settings
 * changes do not affect impulses already running.
 */
#include "engine/camera/CameraImpulseSource.h"

#include "engine/camera/CameraRig.h"
#include "engine/core/Scene.h"

namespace eng {

void CameraImpulseSource::GenerateImpulse() {
    GetScene().System<CameraRig>().AddImpulse(
        {_settings.Amplitude, _settings.Duration, _settings.Frequency, _settings.Direction.Normalized()});
}

// A zero velocity gives amplitude 0, which AddImpulse drops.
void CameraImpulseSource::GenerateImpulse(Vector2 velocity) {
    GetScene().System<CameraRig>().AddImpulse(
        {_settings.Amplitude * velocity.Magnitude(), _settings.Duration, _settings.Frequency, velocity.Normalized()});
}

}  // namespace eng
