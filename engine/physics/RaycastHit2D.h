#pragma once
#include "engine/core/Math.h"

namespace eng {

class Collider2D;
class GameObject;

// One hit of a ray. A shape that contains the ray's origin is hit at distance 0, at the origin, with
// the normal facing back along the ray.
struct RaycastHit2D {
    Collider2D* Collider = nullptr;
    Vector2 Point{};
    Vector2 Normal{};
    float Distance = 0;

    explicit operator bool() const { return Collider != nullptr; }
};

}  // namespace eng
