#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace eng {
class Collider2D;
}

namespace game {

// What a target detector saw: none, or one entry. A new list is made at every detection that finds
// something, so a list a reader holds never changes under it.
using TargetList = std::vector<eng::Ref<eng::Transform>>;
// What an obstacle detector saw, possibly empty.
using ObstacleList = std::vector<eng::Ref<eng::Collider2D>>;

// A handle to a transform that tests false once its object is gone.
inline eng::Ref<eng::Transform> TransformRef(eng::Transform& transform) {
    return {&transform, transform.GetGameObject().LifeToken()};
}

// The blackboard of one steering agent, shared by its detectors, behaviours and chase loop.
class AIData : public eng::Component {
public:
    // Null until the target detector's first blackboard detection, and whenever it missed.
    std::shared_ptr<const TargetList> targets;
    // Null until the obstacle detector's first blackboard detection.
    std::shared_ptr<const ObstacleList> obstacles;
    // The target being chased.
    eng::Ref<eng::Transform> currentTarget;

    // The number of entries of targets; 0 without a list.
    int GetTargetsCount() const { return targets ? static_cast<int>(targets->size()) : 0; }
};

}  // namespace game
