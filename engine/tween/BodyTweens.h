#pragma once
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace eng {

class Rigidbody2D;

// Moves of a physics body. They advance at the fixed steps, right before the physics step, through
// MovePosition, so the body travels (and pushes) instead of jumping. Scaled time only: at time scale 0
// no step runs. The tween ends silently when the body is destroyed.
class BodyTweens {
public:
    static Tween& Move(Rigidbody2D& body, Vector2 to, float duration);
};

}  // namespace eng
