#pragma once
#include "engine/core/Math.h"
#include "game/steering/SteeringBehavior.h"

namespace game {

// Wants to go where the chased target was last seen. Once there it lets the target go and picks the
// nearest one the detectors see at the next call.
class SeekBehavior : public SteeringBehavior {
public:
    struct Settings {
        float TargetRechedThreshold = 0.5f;  // closer than this to the remembered spot counts as there
    };

    SeekBehavior() : SeekBehavior(Settings{}) {}
    explicit SeekBehavior(Settings settings) : _settings(settings) {}

    void GetSteering(ContextMap& danger, ContextMap& interest, AIData& aiData) override;

    // True before the first target is chosen and after the remembered spot was reached.
    bool ReachedLastTarget() const { return _reachedLastTarget; }
    eng::Vector2 TargetPositionCached() const { return _targetPositionCached; }
    // The interest of the last call that steered.
    const ContextMap& InterestsTemp() const { return _interestsTemp; }

private:
    Settings _settings;
    bool _reachedLastTarget = true;
    eng::Vector2 _targetPositionCached{};
    ContextMap _interestsTemp{};
};

}  // namespace game
