#include "game/weapons/GunFieldOfView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/tween/Tweens.h"
#include "game/core/IDamagable.h"
#include "game/frame/FollowCamera.h"
#include "game/player/Inventory.h"
#include "game/player/PlayerWeaponHolder.h"
#include "game/weapons/Crosshair.h"

namespace game {

GunFieldOfView::GunFieldOfView(Settings settings)
    : _pointToLookAt(settings.PointToLookAt),
      _visionRadius(settings.VisionRadius),
      _checkingTargetsDelay(settings.CheckingTargetsDelay),
      _visionAngle(settings.VisionAngle),
      _targetMask(settings.TargetMask),
      _obstacleMask(settings.ObstacleMask),
      _trackCamera(settings.TrackCamera),
      _useCrosshair(settings.UseCrosshair),
      _checkEnemies(settings.CheckEnemies),
      _companion(settings.Companion) {}

void GunFieldOfView::Construct(PlayerWeaponHolder* weaponHolder, FollowCamera* followCamera, Crosshair* crosshair) {
    // Leaving the holder null is what sets a companion apart: no rest link is made below, and
    // PickaxeEquipped is then false.
    _weaponHolder = _companion ? nullptr : weaponHolder;
    _followCamera = followCamera;
    _crosshair = crosshair;
    // Losing a target puts the holder back at rest; this link ends for good when the sensor is first
    // switched off (the stone sensor is, whenever an enemy is in sight).
    if (_weaponHolder) _holderOnHidden = TargetHidden.Add(this, &GunFieldOfView::OnHolderTargetHidden);
    // Unlike the holder and crosshair links, these two are not removed in OnDisable, so they
    // outlast switching off and on.
    if (_trackCamera && _followCamera) {
        _cameraOnHidden = TargetHidden.Add(_followCamera, &FollowCamera::OnTargetHidden);
        _cameraOnDetected = FollowPointChanged.Add(_followCamera, &FollowCamera::OnTargetDetected);
    }
}

void GunFieldOfView::OnHolderTargetHidden() {
    if (_weaponHolder) _weaponHolder->SetDefaultRotation();
}

void GunFieldOfView::Awake() {
    _checkingDelay = eng::WaitSeconds{_checkingTargetsDelay};
    // Both limits come from the configured angle, 30 giving -30 and 30. They are zero until here,
    // so an earlier SetRotateLeft would set the angle to 0.
    _visionAngleLeft = -_visionAngle;
    _visionAngleRight = _visionAngle;
}

void GunFieldOfView::OnEnable() {
    // With the flag cleared, the first check searches instead of testing a target left from before
    // the switch-off; TargetHidden is not raised for that one.
    _isTargetDetected = false;
    _checkingRoutine = StartRoutine(CheckingRoutine());
    if (_useCrosshair && _crosshair) _crosshairOnDetected = TargetDetected.Add(this, &GunFieldOfView::SetCrosshair);
}

void GunFieldOfView::OnDisable() {
    _holderOnHidden.Remove();
    _crosshairOnDetected.Remove();
    StopRoutine(_checkingRoutine);
    _checkingRoutine = {};
}

eng::Routine GunFieldOfView::CheckingRoutine() {
    // The very first check comes on the next frame, so that every object of the scene has started.
    if (!_checkingDelayMade) {
        // Set before the wait and never cleared, so later switch-ons go straight to the regular
        // delay.
        _checkingDelayMade = true;
        co_await eng::NextFrame();
        CheckPlayerInFoV();
    }
    while (true) {
        co_await _checkingDelay;
        CheckPlayerInFoV();
    }
}

void GunFieldOfView::SetRotateLeft(bool left) {
    _rotateLeft = left;
    _visionAngle = left ? _visionAngleLeft : _visionAngleRight;
}

float GunFieldOfView::DistanceToTarget() const {
    auto* target = _target.Get();
    // Without a held target the answer is the full radius, not zero, so callers can't mistake it
    // for a target at point-blank range.
    if (!_isTargetDetected || !target) return _visionRadius;
    return eng::Vector2::Distance(OwnPosition(), target->GetTransform().Position());
}

eng::Vector2 GunFieldOfView::OwnPosition() const { return GetTransform().Position(); }

void GunFieldOfView::Measure(eng::Vector2 target, eng::Vector3& dir, float& distance) {
    eng::Vector2 delta = target - OwnPosition();
    distance = delta.Magnitude();
    eng::Vector2 unit = delta.Normalized();
    dir = eng::Vector3{unit.x, unit.y, 0};
    // Searches store the direction too, even when they then reject the candidate, and NoTarget
    // leaves the last value in place.
    _directionToTarget = dir;
}

bool GunFieldOfView::RayHits(eng::Vector2 dir, float distance, int mask) const {
    auto& world = GetScene().System<eng::PhysicsWorld2D>();
    // A target on the sensor's own spot: the ray has no direction, so look at that point alone.
    if (dir.SqrMagnitude() == 0 || distance <= 0) return world.OverlapPoint(OwnPosition(), mask) != nullptr;
    return static_cast<bool>(world.Raycast(OwnPosition(), dir, distance, mask));
}

bool GunFieldOfView::PickaxeEquipped() const {
    Inventory* inventory = _weaponHolder ? _weaponHolder->GetInventory() : nullptr;
    return inventory && inventory->PickaxeEquipped();
}

void GunFieldOfView::CheckPlayerInFoV() {
    eng::Vector3 dir;
    float d = 0;
    if (_isTargetDetected) {
        eng::GameObject* target = _target.Get();
        if (!target) {
            // Gone (a broken stone, a dead enemy): let go, and search from the next check on.
            NoTarget();
            return;
        }
        Measure(target->GetTransform().Position(), dir, d);
        bool hitTarget = RayHits(dir.XY(), d, _targetMask);
        // With the pickaxe in hand obstacles are ignored, so a stone behind a wall stays held
        // while it is within the radius and the ray meets the target layers.
        if (PickaxeEquipped() && d < _visionRadius && hitTarget) return;
        if (hitTarget && !RayHits(dir.XY(), d, _obstacleMask) && d <= _visionRadius) return;
        // No return here: the search below runs in the same check, so listeners can hear
        // TargetHidden and then TargetDetected at once when the target changes.
        NoTarget();
    }

    auto colliders = GetScene().System<eng::PhysicsWorld2D>().OverlapCircleAll(OwnPosition(), _visionRadius, _targetMask);
    if (colliders.empty()) return;
    eng::GameObject* nearest = GetNearestTarget(colliders);
    Measure(nearest->GetTransform().Position(), dir, d);
    if (_checkEnemies) {
        // Only the nearest candidate is tried; if it is blocked, this check ends without a target.
        if (RayHits(dir.XY(), d, _obstacleMask)) return;
        auto* damagable = nearest->GetComponent<IDamagable>();
        // Something on the enemy layers that takes no hits is nothing to aim at.
        if (!damagable) return;
        // Later checks and LateUpdate measure to this centre, while the look point below still
        // uses the distance to the collider's object.
        _target = &damagable->CenterPoint().GetGameObject();
    } else {
        _target = nearest;
    }
    // State is complete before the events go out, so a handler that reads Target or
    // DistanceToTarget already gets the new target.
    _isTargetDetected = true;
    eng::Vector2 own = OwnPosition();
    // Halfway to the target: from (2, 0) with direction (1, 0) and distance 6 this gives (5, 0).
    eng::Vector2 lookAt{own.x + d * dir.x * 0.5f, own.y + d * dir.y * 0.5f};
    if (auto* point = _pointToLookAt.Get()) {
        eng::Tweens::Move(point->GetTransform(), lookAt, _checkingTargetsDelay);
        FollowPointChanged.Raise(point->GetTransform());
    }
    TargetDetected.Raise(_target.Get());
}

eng::GameObject* GunFieldOfView::GetNearestTarget(const std::vector<eng::Collider2D*>& colliders) const {
    eng::Vector2 own = OwnPosition();
    // Needs a non-empty list; the search returns early when nothing was found.
    eng::GameObject* best = &colliders.front()->GetGameObject();
    float bestDistance = eng::Vector2::Distance(own, best->GetTransform().Position());
    for (eng::Collider2D* collider : colliders) {
        eng::GameObject* candidate = &collider->GetGameObject();
        float distance = eng::Vector2::Distance(own, candidate->GetTransform().Position());
        if (distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

void GunFieldOfView::NoTarget() {
    // Only the crosshair goes; losing a target is too common a thing for the log.
    if (_useCrosshair && _crosshair) _crosshair->GetGameObject().SetActive(false);
    _target.Reset();
    _isTargetDetected = false;
    TargetHidden.Raise();
}

void GunFieldOfView::SetCrosshair(eng::GameObject* target) {
    if (!_useCrosshair || !_crosshair) return;
    _crosshair->GetGameObject().SetActive(true);
    _crosshair->SetTarget(target);
}

void GunFieldOfView::LateUpdate() {
    auto* target = _target.Get();
    auto* point = _pointToLookAt.Get();
    if (!_isTargetDetected || !_trackCamera || !target || !point) return;
    eng::Vector2 own = OwnPosition();
    eng::Vector2 delta = target->GetTransform().Position() - own;
    eng::Vector2 dir = delta.Normalized();
    // Follows a moving target every frame, at 3 units out for one 6 away; without camera tracking
    // the point moves only by the tween at acquisition.
    point->GetTransform().SetPosition(own + dir * (delta.Magnitude() * 0.5f));
}

}  // namespace game
