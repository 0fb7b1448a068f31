/*
 * Each enabling runs one swing: OnEnable stores the parent's rotation, Update writes it back every
 * frame, and the routine ends the swing by deactivating the object.
 */
#include "game/weapons/Whip.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace game {

Whip::Whip(Settings settings) : _settings(settings), _animator(settings.Animator) {}

void Whip::OnEnable() {
    const eng::Transform* parent = GetTransform().Parent();
    // Without a parent the swing is held at zero rotation.
    _lockedRotation = parent ? parent->EulerAngles() : eng::Vector3{};
    if (!_animator) _animator = GetComponent<eng::Animator>();
    if (auto* animator = _animator.Get()) animator->SetTrigger(AttackTrigger);
    StartRoutine(SwitchOffLater());
}

void Whip::Update() { GetTransform().SetEulerAngles(_lockedRotation); }

eng::Routine Whip::SwitchOffLater() {
    co_await eng::WaitForSeconds(_settings.SwingTime);
    GetGameObject().SetActive(false);
}

}  // namespace game
