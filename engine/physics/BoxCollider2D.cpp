/*
 * Gives the base collider a box shape and reports size changes to it.
 */
#include "engine/physics/BoxCollider2D.h"

namespace eng {

BoxCollider2D::BoxCollider2D(Vector2 size, Vector2 offset) : _size(size) { SetOffset(offset); }

void BoxCollider2D::SetSize(Vector2 size) {
    if (size == _size) return;
    _size = size;
    ShapeChanged();
}

ColliderShape BoxCollider2D::LocalShape() const {
    ColliderShape s;
    s.Type = ColliderShape::Kind::Box;
    s.Center = Offset();
    // Half extents from the centre; a size of (-2, 1) gives (1, 0.5).
    s.HalfSize = {std::fabs(_size.x) * 0.5f, std::fabs(_size.y) * 0.5f};
    return s;
}

}  // namespace eng
