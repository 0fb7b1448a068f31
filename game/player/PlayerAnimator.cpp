/*
 * Offers PlayMoveSound by name through a method table and forwards the call to a PlayerMovement
 * found up the hierarchy; without one it does nothing.
 */
#include "game/player/PlayerAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/player/PlayerMovement.h"

namespace game {

const eng::MethodTableBase* PlayerAnimator::Methods() const {
    // Static, because the returned pointer must outlive the call.
    static const eng::MethodTable<PlayerAnimator> table{{"PlayMoveSound", &PlayerAnimator::PlayMoveSound}};
    return &table;
}

void PlayerAnimator::Awake() { _animator = GetComponent<eng::Animator>(); }

void PlayerAnimator::PlayMoveSound() {
    if (auto* movement = GetGameObject().GetComponentInParent<PlayerMovement>()) movement->PlayMoveSound();
}

}  // namespace game
