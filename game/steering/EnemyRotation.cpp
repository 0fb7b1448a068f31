/*
 * Compares x positions only and sets an absolute angle, so calling it on every frame never adds up
 * to a turn.
 */
#include "game/steering/EnemyRotation.h"

#include "engine/core/Transform.h"

namespace game {

void EnemyRotation::Rotate(eng::Vector2 targetPosition) {
    eng::Transform& transform = GetTransform();
    float x = transform.Position().x;
    if (targetPosition.x > x) {
        transform.SetEulerAngles({0, 0, 0});
    } else if (targetPosition.x < x) {
        transform.SetEulerAngles({0, 180, 0});
    }
}

}  // namespace game
