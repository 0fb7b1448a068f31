/*
 * Chooses the view by changing camera priorities, without switching a camera off. Detecting and
 * losing a target move only the aiming camera, SetTarget gives the view to the death camera, and
 * SetCameraOnPlayer gives it back. A camera or impulse source that is not linked is skipped.
 */
#include "game/frame/FollowCamera.h"

#include "engine/camera/CameraImpulseSource.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

FollowCamera::FollowCamera(Settings settings)
    : _playerHitImpulse(settings.PlayerHitImpulse),
      _targetFollowCamera(settings.TargetFollowCamera),
      _deathCamera(settings.DeathCamera) {
    if (settings.Player) _player = &settings.Player->GetGameObject();
}

void FollowCamera::Awake() {
    // The follow camera comes from this object itself; the other two come from the settings.
    _followCamera = GetComponent<eng::VirtualCamera>();
    if (!_followCamera) eng::Log::Error("FollowCamera on " + Name() + " has no virtual camera on its object");
}

void FollowCamera::GenerateHitImpulse() {
    if (_playerHitImpulse) _playerHitImpulse->GenerateImpulse();
}

void FollowCamera::OnTargetDetected(eng::Transform& target) {
    if (!_targetFollowCamera) return;
    _targetFollowCamera->SetPriority(TargetPriority);
    _targetFollowCamera->SetFollow(&target);
}

void FollowCamera::OnTargetHidden() {
    // Only the priority drops. The camera keeps its last follow point until the next detection
    // replaces it.
    if (_targetFollowCamera) _targetFollowCamera->SetPriority(0);
}

void FollowCamera::SetTarget(eng::Transform& target) {
    if (_deathCamera) {
        _deathCamera->SetFollow(&target);
        _deathCamera->SetLookAt(&target);
        _deathCamera->SetPriority(1);
    }
    // Both must fall below the death camera's 1; an aiming camera left at 100 would keep the view.
    if (_followCamera) _followCamera->SetPriority(0);
    if (_targetFollowCamera) _targetFollowCamera->SetPriority(0);
}

// The aiming camera's priority is left as it is, so at 100 it still outranks the 1 set here.
void FollowCamera::SetCameraOnPlayer() {
    if (_followCamera) _followCamera->SetPriority(1);
    if (_deathCamera) _deathCamera->SetPriority(0);
}

void FollowCamera::ZoomOnPlayer() {
    // Without a player the cameras keep their present priorities.
    if (_player) SetTarget(_player->GetTransform());
}

eng::VirtualCamera* FollowCamera::Follow() const { return _followCamera.Get(); }
eng::VirtualCamera* FollowCamera::TargetFollow() const { return _targetFollowCamera.Get(); }
eng::VirtualCamera* FollowCamera::Death() const { return _deathCamera.Get(); }

}  // namespace game
