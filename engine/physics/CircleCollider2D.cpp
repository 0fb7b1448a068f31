/*
 * Gives the base collider a circle shape and reports radius changes to it.
 */
#include "engine/physics/CircleCollider2D.h"

namespace eng {

CircleCollider2D::CircleCollider2D(float radius, Vector2 offset) : _radius(radius) { SetOffset(offset); }

void CircleCollider2D::SetRadius(float radius) {
    if (radius == _radius) return;
    _radius = radius;
    ShapeChanged();
}

ColliderShape CircleCollider2D::LocalShape() const {
    ColliderShape s;
    s.Type = ColliderShape::Kind::Circle;
    s.Center = Offset();
    // A negative radius counts by its magnitude: -0.5 gives 0.5.
    s.Radius = std::fabs(_radius);
    return s;
}

}  // namespace eng
