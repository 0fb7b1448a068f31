#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/player/Inventory.h"
#include "game/player/PlayerWeaponHolder.h"

namespace eng {
class Animator;
class Rigidbody2D;
}  // namespace eng

namespace game {

class EntityAudio;

class GunFieldOfView;
class Inventory;
class PlayerInput;
class PlayerWeaponHolder;

// Moves the character: each physics step the body's velocity is the speed times the input direction
// (not normalised). Each frame it turns the graphics to face the aimed enemy, or else the way it walks,
// and sets the animation flag "Move". Switched off, the body stops.
class PlayerMovement : public eng::Component {
public:
    struct Settings {
        PlayerInput* Input = nullptr;
        float MoveSpeed = 2;
        GunFieldOfView* FieldOfView = nullptr;  // the enemy sensor; else the holder's
        eng::GameObject* Body = nullptr;            // the graphics, turned to face left or right
        eng::GameObject* MovementSmoke = nullptr;   // dust under the character, shown while it walks
    };

    static constexpr const char* MoveKey = "Move";

    PlayerMovement() = default;
    explicit PlayerMovement(Settings settings);

    void Construct(Inventory* inventory, PlayerWeaponHolder* weaponHolder);

    float MoveSpeed() const { return _moveSpeed; }
    void SetMoveSpeed(float speed) { _moveSpeed = speed; }
    void IncreaseMovementSpeed(float amount) { _moveSpeed += amount; }
    // One step sound; the run animation calls it.
    void PlayMoveSound();
    // True while the graphics face left (mirrored).
    bool FacingLeft() const;

protected:
    void Awake() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;

private:
    void Face(bool left);
    GunFieldOfView* Sensor() const;

    eng::Ref<PlayerInput> _input;
    float _moveSpeed = 2;
    eng::Ref<GunFieldOfView> _fieldOfView;
    PlayerWeaponHolder* _weaponHolder = nullptr;
    eng::Ref<eng::GameObject> _body;
    eng::Ref<eng::GameObject> _movementSmoke;
    eng::Ref<eng::Rigidbody2D> _rigidbody;
    eng::Ref<eng::Animator> _animator;
    eng::Ref<EntityAudio> _entityAudio;  // the player's step sounds
};

}  // namespace game
