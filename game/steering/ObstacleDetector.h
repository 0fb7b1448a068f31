#pragma once
#include <memory>

#include "game/steering/AIData.h"
#include "game/steering/Detector.h"

namespace game {

// Collects the colliders of the obstacle layers within a radius around its object.
class ObstacleDetector : public Detector {
public:
    struct Settings {
        float DetectionRadius = 2;
        int ObstacleLayer = 0;  // layer mask of what counts as an obstacle
    };

    ObstacleDetector() : ObstacleDetector(Settings{}) {}
    explicit ObstacleDetector(Settings settings) : _settings(settings) {}

    // Blackboard detection: obstacles becomes the list found (empty when there is none).
    void Detect(AIData& aIData) override;
    // The same query without the blackboard; true when something was found.
    bool Detect();
    // False before any detection.
    bool HasObstacles() const { return _colliders && !_colliders->empty(); }
    // What the last detection found; null before any.
    const std::shared_ptr<const ObstacleList>& Colliders() const { return _colliders; }
    const Settings& GetSettings() const { return _settings; }

private:
    Settings _settings;
    std::shared_ptr<const ObstacleList> _colliders;
};

}  // namespace game
