#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {
class Transform;
}

namespace game {

// A point that creeps round a circle about the target, for an agent that circles it when close.
class MoveCircle : public eng::Component {
public:
    struct Settings {
        float Speed = 0.02f;  // radians added per second of frame time, at each call
        float Radius = 1.5f;
    };

    MoveCircle() : MoveCircle(Settings{}) {}
    explicit MoveCircle(Settings settings) : _settings(settings) {}

    // Advances the angle by this frame's time and returns the offset from this object to the point
    // at that angle round `center` (angle 0 straight above it, growing clockwise).
    eng::Vector2 Move(const eng::Transform& center);

    float Angle() const { return _angle; }

private:
    Settings _settings;
    float _timer = 0;
    float _angle = 0;
};

}  // namespace game
