#include "game/enemies/EnemyMovement.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/PathDestination.h"
#include "engine/nav/PathFollower.h"
#include "game/steering/EnemyAnimator.h"
#include "game/steering/EnemyRotation.h"
#include "game/steering/TargetDetector.h"

namespace game {

namespace {
constexpr float SameSpot = 0.00001f;
}

eng::Transform* EnemyMovement::ChaseTarget() const {
    auto* destination = _destination.Get();
    return destination ? destination->Target() : nullptr;
}

bool EnemyMovement::CanAttack() const {
    eng::Transform* target = ChaseTarget();
    auto* follower = _follower.Get();
    if (!target || !follower) return false;
    // The comparison is strict, so a target exactly at the slow-down distance is not yet in reach.
    return eng::Vector2::Distance(GetTransform().Position(), target->Position()) < follower->SlowDownDistance;
}

eng::Vector2 EnemyMovement::MovementDirection() const {
    eng::Transform* target = ChaseTarget();
    if (!target) return {};
    const eng::Vector2 to = target->Position() - GetTransform().Position();
    const float distance = to.Magnitude();
    // For an offset of (3, 4) the distance is 5 and the result (0.6, 0.8). The threshold avoids
    // dividing by zero when both stand on the same spot.
    return distance > SameSpot ? to / distance : eng::Vector2{};
}

void EnemyMovement::Slowdown() {
    // Halves the current speed, so two calls in a row leave a quarter; Enemy's frozen flag keeps
    // its own calls from stacking.
    if (auto* follower = _follower.Get()) follower->MaxSpeed *= 0.5f;
}

void EnemyMovement::SetOriginalSpeed() {
    if (auto* follower = _follower.Get()) follower->MaxSpeed = _startMoveSpeed;
}

void EnemyMovement::OnTargetDetected(eng::Transform& target) {
    auto* destination = _destination.Get();
    if (!destination || destination->Target()) return;
    destination->SetTarget(&target);
}

void EnemyMovement::OnTargetHidden() {
    if (auto* destination = _destination.Get()) destination->ClearTarget();
}

void EnemyMovement::Start() {
    _targetDetector = _links.Detector ? _links.Detector : GetComponent<TargetDetector>();
    _destination = _links.Destination ? _links.Destination : GetComponent<eng::PathDestination>();
    _follower = _links.Follower ? _links.Follower : GetComponent<eng::PathFollower>();
    _enemyAnimator = _links.Animator ? _links.Animator : GetComponent<EnemyAnimator>();
    _rotation = _links.Rotation ? _links.Rotation : GetComponent<EnemyRotation>();
    // Read once, before this class changes the speed; SetOriginalSpeed returns to this value,
    // dropping any other change to MaxSpeed made since.
    if (auto* follower = _follower.Get()) _startMoveSpeed = follower->MaxSpeed;
    _started = true;
    Listen();
}

void EnemyMovement::OnEnable() {
    // Switched on again after it was switched off: its parts come back and it listens again.
    if (!_started) return;
    SwitchParts(true);
    Listen();
}

void EnemyMovement::Listen() {
    auto* detector = _targetDetector.Get();
    if (!detector) return;
    // Checking each connection lets Start and OnEnable both call this without a handler being
    // added twice.
    if (!_detected.Connected())
        _detected = detector->TargetDetected.Add(this, &EnemyMovement::OnTargetDetected);
    if (!_hidden.Connected()) _hidden = detector->TargetHidden.Add(this, &EnemyMovement::OnTargetHidden);
}

void EnemyMovement::Update() {
    eng::Transform* target = ChaseTarget();
    if (!target) return;
    if (auto* rotation = _rotation.Get()) rotation->Rotate(target->Position());
    // The run flag follows the velocity the follower wants, so it goes off when the follower asks
    // for no movement.
    if (auto* animator = _enemyAnimator.Get())
        if (auto* follower = _follower.Get()) animator->Run(follower->DesiredVelocity().Magnitude() > 0);
}

void EnemyMovement::OnDisable() {
    // The chase target itself stays set.
    SwitchParts(false);
    _detected.Remove();
    _hidden.Remove();
}

void EnemyMovement::SwitchParts(bool on) {
    // Parts that were not found are skipped, so an enemy may lack some of them.
    if (auto* follower = _follower.Get()) follower->SetEnabled(on);
    if (auto* destination = _destination.Get()) destination->SetEnabled(on);
    if (auto* detector = _targetDetector.Get()) detector->SetEnabled(on);
}

}  // namespace game
