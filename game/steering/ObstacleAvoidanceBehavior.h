#pragma once
#include "game/steering/SteeringBehavior.h"

namespace game {

// Marks the directions that lead into the obstacles the detectors saw as dangerous, the nearer the
// obstacle the more.
class ObstacleAvoidanceBehavior : public SteeringBehavior {
public:
    struct Settings {
        float Radius = 2;                  // distance at which an obstacle stops counting
        float AgentColliderSize = 0.6f;    // distance up to which an obstacle counts fully
    };

    ObstacleAvoidanceBehavior() : ObstacleAvoidanceBehavior(Settings{}) {}
    explicit ObstacleAvoidanceBehavior(Settings settings) : _settings(settings) {}

    void GetSteering(ContextMap& danger, ContextMap& interest, AIData& aiData) override;

    // The danger of the last call that had an obstacle list.
    const ContextMap& DangersResultTemp() const { return _dangersResultTemp; }

private:
    Settings _settings;
    ContextMap _dangersResultTemp{};
};

}  // namespace game
