/*
 * Splits walking between two callbacks that read the same input: FixedUpdate writes the body's
 * velocity, Update sets facing, dust and the animation flag. A detected enemy decides the facing
 * before the walking direction does. Face passes the chosen side on to the enemy sensor as well,
 * so that weapon aim can follow the graphics.
 */
#include "game/player/PlayerMovement.h"

#include "engine/anim/Animator.h"
#include "game/frame/EntityAudio.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/player/PlayerInput.h"
#include "game/player/PlayerWeaponHolder.h"
#include "game/weapons/GunFieldOfView.h"

namespace game {

PlayerMovement::PlayerMovement(Settings settings)
    : _input(settings.Input),
      _moveSpeed(settings.MoveSpeed),
      _fieldOfView(settings.FieldOfView),
      _body(settings.Body),
      _movementSmoke(settings.MovementSmoke) {}

void PlayerMovement::Construct(Inventory* inventory, PlayerWeaponHolder* weaponHolder) {
    (void)inventory;
    _weaponHolder = weaponHolder;
}

void PlayerMovement::Awake() {
    _rigidbody = GetComponent<eng::Rigidbody2D>();
    _animator = GetGameObject().GetComponentInChildren<eng::Animator>(true);
    _entityAudio = GetGameObject().GetComponentInChildren<EntityAudio>(true);
    // An input given in the settings wins; the search on this object is the fallback.
    if (!_input) _input = GetComponent<PlayerInput>();
}

void PlayerMovement::OnDisable() {
    // FixedUpdate no longer runs once this is off, so without this the body would keep its last
    // velocity.
    if (_rigidbody) _rigidbody->SetVelocity({0, 0});
}

void PlayerMovement::FixedUpdate() {
    if (!_rigidbody || !_input) return;
    _rigidbody->SetVelocity(_input->MovementDirection() * _moveSpeed);
}

GunFieldOfView* PlayerMovement::Sensor() const {
    if (_fieldOfView) return _fieldOfView.Get();
    return _weaponHolder ? _weaponHolder->EnemySensor() : nullptr;
}

void PlayerMovement::Face(bool left) {
    if (_body) _body->GetTransform().SetLocalEulerAngles({0, left ? 180.0f : 0.0f, 0});
    if (GunFieldOfView* sensor = Sensor()) sensor->SetRotateLeft(left);
}

bool PlayerMovement::FacingLeft() const {
    // Matches the exact 180 that Face writes; without a body the answer is right.
    return _body && _body->GetTransform().LocalEulerAngles().y == 180.0f;
}

void PlayerMovement::Update() {
    eng::Vector2 direction = _input ? _input->MovementDirection() : eng::Vector2{};
    GunFieldOfView* sensor = Sensor();
    eng::GameObject* target = _weaponHolder ? _weaponHolder->Target() : nullptr;
    if (sensor && sensor->IsTargetDetected() && target) {
        // Strictly to the right faces right; straight above or below faces left.
        Face(!(target->GetTransform().Position().x > GetTransform().Position().x));
    } else {
        if (_movementSmoke) _movementSmoke->GetTransform().SetLocalEulerAngles({0, 0, 0});
        // With no sideways input neither branch runs, so walking straight up or down, or standing
        // still, keeps the last facing.
        if (direction.x > 0) Face(false);
        else if (direction.x < 0) Face(true);
    }
    bool moving = direction.Magnitude() > 0;
    if (_movementSmoke && _movementSmoke->ActiveSelf() != moving) _movementSmoke->SetActive(moving);
    if (_animator) _animator->SetBool(MoveKey, moving);
}

void PlayerMovement::PlayMoveSound() {
    if (_entityAudio) _entityAudio->PlayStepSound();
}

}  // namespace game
