#pragma once
#include <vector>

#include "engine/physics/PhysicsWorld2D.h"

namespace eng {

// The queries of the active scene's physics world, for code that has no scene at hand.
// See PhysicsWorld2D for what each one sees.
class Physics2D {
public:
    static constexpr int DefaultLayers = PhysicsWorld2D::DefaultLayers;
    static constexpr float Unbounded = PhysicsWorld2D::Unbounded;

    // The active scene's world (the persistent scene's while none is loaded).
    static PhysicsWorld2D& World();

    static Collider2D* OverlapCircle(Vector2 center, float radius, int mask = DefaultLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius, int mask = DefaultLayers);
    static Collider2D* OverlapPoint(Vector2 point, int mask = DefaultLayers);
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Unbounded,
                                int mask = DefaultLayers);
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Unbounded,
                                                int mask = DefaultLayers);
    static Vector2 ClosestPoint(Vector2 point, const Collider2D& collider);
    // Every layer but the query exclusions of the layer table.
    static int DefaultRaycastLayers();
};

}  // namespace eng
