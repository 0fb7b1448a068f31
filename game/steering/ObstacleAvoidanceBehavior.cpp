#include "game/steering/ObstacleAvoidanceBehavior.h"

#include "engine/physics/Collider2D.h"
#include "game/steering/AIData.h"
#include "game/steering/SteeringMath.h"

namespace game {

void ObstacleAvoidanceBehavior::GetSteering(ContextMap& danger, ContextMap& interest, AIData& aiData) {
    (void)interest;
    if (!aiData.obstacles) return;
    eng::Vector2 position = GetTransform().Position();
    for (const auto& collider : *aiData.obstacles) {
        // A collider destroyed since the detection adds nothing; nor does one the agent stands inside,
        // whose nearest point is the agent's own position.
        eng::Vector2 toObstacle = collider ? collider->ClosestPoint(position) - position : eng::Vector2{};
        float weight = SteeringMath::ObstacleWeight(toObstacle.Magnitude(), _settings.AgentColliderSize, _settings.Radius);
        SteeringMath::RaiseDanger(danger, toObstacle, weight);
    }
    _dangersResultTemp = danger;
}

}  // namespace game
