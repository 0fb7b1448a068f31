#pragma once
#include <box2d/box2d.h>
#include <box2d/b2_distance.h>

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"

namespace eng {

// Exact geometry on Box2D shapes. Box2D pads polygons with a thin skin for its solver; the queries
// leave it out, so that a box is exactly its size.
class FixtureGeometry {
public:
    // A collider's shape carried into its body's space.
    struct Baked {
        bool IsCircle = false;
        b2PolygonShape Polygon;
        b2CircleShape Circle;
        const b2Shape& Shape() const {
            return IsCircle ? static_cast<const b2Shape&>(Circle) : static_cast<const b2Shape&>(Polygon);
        }
    };
    // Shapes never shrink below a hundredth of a unit, so a collider scaled to nothing stays valid.
    static constexpr float MinExtent = 0.01f;

    static Baked Bake(const ColliderShape& shape, const Affine2& toBody);
    // Rewrites the fixture's own shape in place (same kind), so its contacts live on.
    static void Apply(b2Fixture& fixture, const Baked& baked);

    // Distance from p to the fixture's shape, 0 inside; `closest` gets the nearest point (p inside).
    static float DistanceToPoint(const b2Fixture& fixture, b2Vec2 p, b2Vec2* closest = nullptr);
    // Distance between the fixture's shape and a convex polygon in world space, 0 when they overlap.
    static float DistanceToPolygon(const b2Fixture& fixture, const b2Vec2* points, int count);
};

}  // namespace eng
