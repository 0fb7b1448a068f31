/*
 * Adds one frame's time per call to an angle kept between calls, so an interrupted orbit resumes
 * where it stopped.
 */
#include "game/steering/MoveCircle.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/steering/SteeringMath.h"

namespace game {

eng::Vector2 MoveCircle::Move(const eng::Transform& center) {
    _timer += eng::Time::DeltaTime() * _settings.Speed;
    _angle = _timer;
    return SteeringMath::OrbitOffset(center.Position(), _settings.Radius, _angle, GetTransform().Position());
}

}  // namespace game
