/*
 * Restarts the slash each time the object is enabled, falling back to its own animator if none was
 * given.
 */
#include "game/weapons/MeleeFX.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace game {

MeleeFX::MeleeFX(Settings settings) : _settings(settings), _animator(settings.Animator) {}

void MeleeFX::OnEnable() {
    if (!_animator) _animator = GetComponent<eng::Animator>();
    if (auto* animator = _animator.Get()) animator->Play(SlashState);
}

}  // namespace game
