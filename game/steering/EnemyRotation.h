#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace game {

// Faces its object left or right toward a point, by mirroring it about the vertical axis.
class EnemyRotation : public eng::Component {
public:
    // A point to the right faces right (no rotation), one to the left faces left (mirrored); a point
    // straight above or below leaves the facing as it was.
    void Rotate(eng::Vector2 targetPosition);
};

}  // namespace game
