#pragma once
#include "engine/physics/Collider2D.h"

namespace eng {

// A circle in its object's space; under a non-uniform scale the larger axis sets the radius.
class CircleCollider2D final : public Collider2D {
public:
    explicit CircleCollider2D(float radius = 0.5f, Vector2 offset = {});

    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    ColliderShape LocalShape() const override;
    float _radius;
};

}  // namespace eng
