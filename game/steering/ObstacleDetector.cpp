/*
 * Queries the physics world and builds a new list at each detection, then shares that list with
 * the blackboard. A list that a reader still holds is therefore not altered by a later pass.
 */
#include "game/steering/ObstacleDetector.h"

#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace game {

bool ObstacleDetector::Detect() {
    auto& world = GetScene().System<eng::PhysicsWorld2D>();
    auto found = world.OverlapCircleAll(GetTransform().Position(), _settings.DetectionRadius, _settings.ObstacleLayer);
    auto list = std::make_shared<ObstacleList>();
    list->reserve(found.size());
    for (eng::Collider2D* collider : found) list->emplace_back(collider);
    _colliders = std::move(list);
    return !_colliders->empty();
}

void ObstacleDetector::Detect(AIData& aIData) {
    // The result is read from _colliders, which this call has just replaced and which is not null
    // afterwards.
    Detect();
    aIData.obstacles = _colliders;
}

}  // namespace game
