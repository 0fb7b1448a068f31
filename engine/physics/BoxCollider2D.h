#pragma once
#include "engine/physics/Collider2D.h"

namespace eng {

// An axis-aligned box in its object's space (turned, scaled and mirrored with the object).
class BoxCollider2D final : public Collider2D {
public:
    explicit BoxCollider2D(Vector2 size = {1, 1}, Vector2 offset = {});

    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size);

private:
    ColliderShape LocalShape() const override;
    Vector2 _size;
};

}  // namespace eng
