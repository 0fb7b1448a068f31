/*
 * Passes static physics queries on to the world of the active scene, which is looked up anew on
 * each call. The closest-point query goes straight to the collider, and the default mask comes
 * from the layer table.
 */
#include "engine/physics/Physics2D.h"

#include "engine/core/SceneManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsLayers.h"

namespace eng {

// A reference kept by the caller stays with the scene that was active at the call and does not
// follow a scene change.
PhysicsWorld2D& Physics2D::World() {
    auto& sm = SceneManager::Instance();
    Scene* scene = sm.ActiveScene();
    return (scene ? *scene : sm.Persistent()).System<PhysicsWorld2D>();
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, int mask) {
    return World().OverlapCircle(center, radius, mask);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, int mask) {
    return World().OverlapCircleAll(center, radius, mask);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int mask) { return World().OverlapPoint(point, mask); }

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int mask) {
    return World().Raycast(origin, direction, distance, mask);
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, int mask) {
    return World().RaycastAll(origin, direction, distance, mask);
}

Vector2 Physics2D::ClosestPoint(Vector2 point, const Collider2D& collider) { return collider.ClosestPoint(point); }

int Physics2D::DefaultRaycastLayers() { return PhysicsLayers::Current().DefaultQueryMask(); }

}  // namespace eng
