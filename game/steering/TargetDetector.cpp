/*
 * Looks for the player in two separate ways: on request for the blackboard, and in a routine that
 * raises an event after each timed check. Both use the same circle query and share _player.
 */
#include "game/steering/TargetDetector.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace game {

TargetDetector::TargetDetector(Settings settings)
    : _settings(settings), _detectionDelay{settings.DetectionTime} {}

eng::Transform* TargetDetector::FindPlayer() const {
    auto& world = GetScene().System<eng::PhysicsWorld2D>();
    eng::Collider2D* found =
        world.OverlapCircle(GetTransform().Position(), _settings.TargetDetectionRange, _settings.PlayerLayer);
    return found ? &found->GetGameObject().GetTransform() : nullptr;
}

void TargetDetector::Detect(AIData& aIData) {
    if (eng::Transform* player = FindPlayer()) {
        _player = TransformRef(*player);
        // The list holds at most this one target; when nobody is found the blackboard gets null,
        // not an empty list.
        _colliders = std::make_shared<const TargetList>(TargetList{_player});
    } else {
        _colliders = nullptr;
    }
    aIData.targets = _colliders;
}

void TargetDetector::Detect() {
    eng::Transform* player = FindPlayer();
    _player = player ? TransformRef(*player) : eng::Ref<eng::Transform>{};
}

bool TargetDetector::PlayerInFov() {
    Detect();
    return static_cast<bool>(_player);
}

void TargetDetector::OnEnable() {
    // Stopping the old routine first keeps a single check running.
    StopRoutine(_checking);
    _checking = StartRoutine(CheckPlayerInFov());
}

void TargetDetector::OnDisable() {
    StopRoutine(_checking);
    _checking = {};
}

eng::Routine TargetDetector::CheckPlayerInFov() {
    while (true) {
        // The wait comes first, so the first event follows one delay after enabling.
        co_await _detectionDelay;
        _targetDetected = PlayerInFov();
        if (_targetDetected) {
            // Nothing is awaited since PlayerInFov set _player, so it still refers to the player
            // just found. The events repeat at each check, not only when the answer changes.
            TargetDetected.Raise(*_player.Get());
        } else {
            TargetHidden.Raise();
        }
    }
}

}  // namespace game
