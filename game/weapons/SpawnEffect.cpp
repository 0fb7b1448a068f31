/*
 * Every enable restarts the effect: it fires the trigger, then a routine switches the whole object
 * off.
 */
#include "game/weapons/SpawnEffect.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace game {

SpawnEffect::SpawnEffect(Settings settings) : _settings(settings), _animator(settings.Animator) {}

void SpawnEffect::OnEnable() {
    // The lookup repeats on each enable while no animator is held.
    if (!_animator) _animator = GetComponent<eng::Animator>();
    if (auto* animator = _animator.Get()) animator->SetTrigger(SpawnTrigger);
    StartRoutine(DisableLater());
}

eng::Routine SpawnEffect::DisableLater() {
    co_await eng::WaitForSeconds(_settings.DisableDelay);
    GetGameObject().SetActive(false);
}

}  // namespace game
