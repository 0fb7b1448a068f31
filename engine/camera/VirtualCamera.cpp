/*
 * Keeps a damped position that CameraRig advances through UpdateState and reads back through
 * StatePosition. Enabling registers the camera with the rig and disabling takes it out. Targets
 * are stored as references to game objects, and their transforms are looked up at each use.
 */
#include "engine/camera/VirtualCamera.h"

#include <cmath>

#include "engine/camera/CameraRig.h"
#include "engine/core/Scene.h"

namespace eng {

void VirtualCamera::SetPriority(int priority) {
    _settings.Priority = priority;
    // A new order is drawn even when the priority is unchanged, so setting the same value again
    // lifts the camera above its equals.
    _raiseOrder = GetScene().System<CameraRig>().NextOrder();
}

Transform* VirtualCamera::Follow() const { return _follow ? &_follow->GetTransform() : nullptr; }

void VirtualCamera::SetFollow(Transform* target) { _follow = target ? &target->GetGameObject() : nullptr; }

Transform* VirtualCamera::LookAt() const { return _lookAt ? &_lookAt->GetTransform() : nullptr; }

void VirtualCamera::SetLookAt(Transform* target) { _lookAt = target ? &target->GetGameObject() : nullptr; }

bool VirtualCamera::IsLive() const {
    auto* rig = GetScene().TryGetSystem<CameraRig>();
    return rig && rig->LiveCamera() == this;
}

void VirtualCamera::OnEnable() { GetScene().System<CameraRig>().Register(*this); }

void VirtualCamera::OnDisable() {
    if (auto* rig = GetScene().TryGetSystem<CameraRig>()) rig->Unregister(*this);
}

Vector2 VirtualCamera::Desired() const {
    // The follow offset does not apply to a look-at target.
    if (_lookAt) return _lookAt->GetTransform().Position();
    if (_follow) return _follow->GetTransform().Position() + _settings.FollowOffset;
    return GetTransform().Position();
}

void VirtualCamera::UpdateState(float dt) {
    Vector2 target = Desired();
    // Damping must be above 0 past this point, because it is a divisor below.
    if (!_hasState || _settings.Damping <= 0) {
        _state = target;
        _hasState = true;
        return;
    }
    // Frame-rate independent: the same share of the gap closes per second whatever the frame length.
    float k = 1 - std::exp(-dt / _settings.Damping);
    // With Damping 0.5, half a second closes about 63% of the gap to a resting target, in one step
    // or in many.
    _state += (target - _state) * k;
}

}  // namespace eng
