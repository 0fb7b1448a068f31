/*
 * Each frame the stored movement direction is replaced from one source, the stick or the axes, so
 * a value from SetMovementDirection lasts until the next Update at most.
 */
#include "game/player/PlayerInput.h"

#include "engine/input/Input.h"
#include "engine/input/OnScreenJoystick.h"

namespace game {

PlayerInput::PlayerInput(Settings settings)
    : _movementJoystick(settings.MovementJoystick), _mobileInput(settings.MobileInput) {}

void PlayerInput::Update() {
    if (_mobileInput) {
        _movementDirection = _movementJoystick ? _movementJoystick->Direction() : eng::Vector2{};
        return;
    }
    _movementDirection = {eng::Input::GetAxis(eng::Axis::Horizontal), eng::Input::GetAxis(eng::Axis::Vertical)};
}

}  // namespace game
