#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace eng {
class OnScreenJoystick;
}

namespace game {

// Turns the on-screen stick, or the "Horizontal" and "Vertical" axes, into the movement direction,
// unnormalised. The axes already include the keyboard, the gamepad, every on-screen stick and scripts.
class PlayerInput : public eng::Component {
public:
    struct Settings {
        eng::OnScreenJoystick* MovementJoystick = nullptr;
        bool MobileInput = false;  // read only the stick
    };

    PlayerInput() = default;
    explicit PlayerInput(Settings settings);

    eng::Vector2 MovementDirection() const { return _movementDirection; }
    void SetMovementDirection(float x, float y) { _movementDirection = {x, y}; }

protected:
    void Update() override;

private:
    eng::Ref<eng::OnScreenJoystick> _movementJoystick;
    bool _mobileInput = false;
    eng::Vector2 _movementDirection{};
};

}  // namespace game
