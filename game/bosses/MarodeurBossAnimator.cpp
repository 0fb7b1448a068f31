#include "game/bosses/MarodeurBossAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "game/steering/EnemyAnimator.h"

namespace game {

void MarodeurBossAnimator::Start() { _animator = GetComponent<eng::Animator>(); }

eng::Animator* MarodeurBossAnimator::Controller() {
    // Asked for before its start (the first physics step comes first): looked up then.
    if (!_animator) _animator = GetComponent<eng::Animator>();
    return _animator.Get();
}

void MarodeurBossAnimator::Run(bool run) {
    if (_dead) return;
    if (auto* animator = Controller()) animator->SetBool(MovingKey, run);
}

void MarodeurBossAnimator::Shoot(bool shooting) {
    if (_dead) return;
    if (auto* animator = Controller()) animator->SetBool(ShootingKey, shooting);
}

void MarodeurBossAnimator::SingleShot() {
    if (_dead) return;
    if (auto* animator = Controller()) animator->SetTrigger(SingleShotKey);
}

void MarodeurBossAnimator::Death() {
    _dead = true;
    GetGameObject().SetLayer(eng::LayerMask::NameToLayer(EnemyAnimator::DeadLayer));
    if (auto* animator = Controller()) animator->SetTrigger(DeathKey);
}

}  // namespace game
