/*
 * Start looks up the Animator once, and Activate fires its trigger, doing nothing while no
 * Animator is held.
 */
#include "game/enemies/AnimatedTrap.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace game {

void AnimatedTrap::Start() { _animator = GetComponent<eng::Animator>(); }

void AnimatedTrap::Activate() {
    if (auto* animator = _animator.Get()) animator->SetTrigger(ActivateKey);
}

}  // namespace game
