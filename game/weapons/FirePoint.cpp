/*
 * Fires the muzzle animation trigger named after the fire type, on an animator given at
 * construction or else found when enabled; without one, nothing plays.
 */
#include "game/weapons/FirePoint.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace game {

FirePoint::FirePoint(game::FireType fireType, eng::Animator* animator) : _fireType(fireType), _animator(animator) {}

void FirePoint::OnEnable() {
    if (!_animator) _animator = GetComponent<eng::Animator>();
}

void FirePoint::PlayShotAnimation() {
    if (auto* animator = _animator.Get()) animator->SetTrigger(FireTypeName(_fireType));
}

}  // namespace game
