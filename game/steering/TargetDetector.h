#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/steering/AIData.h"
#include "game/steering/Detector.h"

namespace game {

// Finds the player within a radius around its object, by layer and distance only (walls do not hide
// it). Read on demand, and checked on its own every period while the component is on, each check
// raising one of its two events, whether or not the answer changed.
class TargetDetector : public Detector {
public:
    struct Settings {
        float TargetDetectionRange = 5;
        float DetectionTime = 0.1f;  // seconds between the periodic checks
        int PlayerLayer = 0;         // layer mask of the player's collider
    };

    TargetDetector() : TargetDetector(Settings{}) {}
    explicit TargetDetector(Settings settings);

    // Raised by each periodic check that finds the player (carries it)...
    eng::Event<eng::Transform&> TargetDetected;
    // ...and by each one that does not.
    eng::Event<> TargetHidden;

    // Blackboard detection: targets becomes a fresh one-entry list, or none on a miss. Target is
    // refreshed only when the player is found.
    void Detect(AIData& aIData) override;
    // Refreshes Target alone: the player found, or none.
    void Detect();
    bool PlayerInFov();
    // The last player found, without a new query; null when none (or it is gone).
    eng::Transform* Target() const { return _player.Get(); }
    // The answer of the last periodic check.
    bool IsTargetDetected() const { return _targetDetected; }
    const Settings& GetSettings() const { return _settings; }

protected:
    // The periodic check runs while the component is on: switching it off stops the check, switching
    // it back on starts it again.
    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Routine CheckPlayerInFov();
    eng::Transform* FindPlayer() const;

    Settings _settings;
    eng::WaitSeconds _detectionDelay;
    std::shared_ptr<const TargetList> _colliders;
    eng::Ref<eng::Transform> _player;
    bool _targetDetected = false;
    eng::RoutineHandle _checking;
};

}  // namespace game
