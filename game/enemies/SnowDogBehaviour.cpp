#include "game/enemies/SnowDogBehaviour.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/nav/PathFollower.h"
#include "game/enemies/EnemyMovement.h"
#include "game/player/AttackPoint.h"
#include "game/steering/EnemyAnimator.h"

namespace game {

SnowDogBehaviour::SnowDogBehaviour(Settings settings, Links links)
    : _settings(settings), _enemyAnimator(links.Animator), _attackPoint(links.Point), _enemyMovement(links.Movement) {}

void SnowDogBehaviour::Start() {
    if (!_enemyMovement) _enemyMovement = GetComponent<EnemyMovement>();
    _follower = GetComponent<eng::PathFollower>();
    _attackDelay = eng::WaitSeconds{_settings.AttackTime};
}

void SnowDogBehaviour::Update() {
    auto* movement = _enemyMovement.Get();
    if (movement && movement->CanAttack() && _timer > _settings.AttackTimer) {
        if (auto* animator = _enemyAnimator.Get()) animator->MeleeAttack();
        _attackRoutine = StartRoutine(AttackState());
        _timer = 0;
        return;
    }
    // Also while it cannot bite: a dog that catches up after a long chase bites at once.
    _timer += eng::Time::DeltaTime();
}

eng::Routine SnowDogBehaviour::AttackState() {
    if (auto* follower = _follower.Get()) follower->SetEnabled(false);
    co_await _attackDelay;
    eng::Log::Info("snow dog bites");
    if (auto* point = _attackPoint.Get()) point->Attack();
    co_await _attackDelay;
    if (auto* follower = _follower.Get()) follower->SetEnabled(true);
}

void SnowDogBehaviour::OnDisable() {
    // A dog switched off mid-bite (a dead one) neither bites nor runs on.
    if (_attackRoutine) StopRoutine(_attackRoutine);
}

}  // namespace game
