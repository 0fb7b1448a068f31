#include "game/steering/EnemyAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/LayerMask.h"

namespace game {

void EnemyAnimator::Awake() { _animator = GetComponent<eng::Animator>(); }

void EnemyAnimator::Run(bool run) {
    if (_animator) _animator->SetBool(RunKey, run);
}

void EnemyAnimator::Run(eng::Vector2 direction) { Run(direction.Magnitude() > 0); }

void EnemyAnimator::MeleeAttack() {
    if (_animator) _animator->SetTrigger(MeleeAttackKey);
}

void EnemyAnimator::Dead() {
    GetGameObject().SetLayer(eng::LayerMask::NameToLayer(DeadLayer));
    if (_animator) _animator->SetTrigger(DeathKey);
}

}  // namespace game
