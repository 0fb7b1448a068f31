#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace game {

class AIData;
class ContextSolver;
class Detector;
class EnemyRotation;
class MoveCircle;
class Movement;
class SteeringBehavior;

// The chase loop of a steering agent. At a fixed period it runs the detectors and behaviours; every
// frame it faces the chased target and applies the movement input; and while it has a target it takes
// a chase step at another period, either keeping (or orbiting) near the target or asking the solver
// for a direction. Needs Movement and EnemyRotation on its object, and MoveCircle when it orbits.
// Switched off, the agent stops where it is and its loop rests until it is switched on again.
class EnemyAI : public eng::Component {
public:
    struct Settings {
        bool TryToMoveNearToPlayer = false;  // orbit the target once closer than StopDistance
        bool RotateToTarget = true;
        float DetectionDelay = 0.05f;  // seconds between detection passes
        float AiUpdateDelay = 0.06f;   // seconds between chase steps
        float StopDistance = 0.5f;
    };
    // The agent's parts, from the object's template.
    struct Links {
        ContextSolver* MovementDirectionSolver = nullptr;
        std::vector<SteeringBehavior*> SteeringBehaviours;  // run in this order
        std::vector<Detector*> Detectors;                   // run in this order
        AIData* AiData = nullptr;
    };

    static constexpr const char* PerformDetectionMethod = "PerformDetection";

    EnemyAI() : EnemyAI(Settings{}, Links{}) {}
    EnemyAI(Settings settings, const Links& links);

    // Raised at every chase step that finds the target nearer than StopDistance...
    eng::Event<> TargetReached;
    // ...and at every one that finds it that far or farther.
    eng::Event<> TargetLost;
    // Every frame, with the movement input.
    eng::Event<eng::Vector2> OnMovementInput;
    // Every frame while there is a target, with its position.
    eng::Event<eng::Vector2> OnLookAtTarget;

    // The detection pass: every detector, then the behaviours on scratch maps, for their own state.
    void PerformDetection();

    eng::Vector2 MovementInput() const { return _movementInput; }
    bool Following() const { return _following; }
    AIData* GetAIData() const { return _aiData.Get(); }
    const Settings& GetSettings() const { return _settings; }
    const eng::MethodTableBase* Methods() const override;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    eng::Routine ChaseAndAttack();
    void ChaseStep();

    Settings _settings;
    eng::Ref<ContextSolver> _movementDirectionSolver;
    std::vector<eng::Ref<SteeringBehavior>> _steeringBehaviours;
    std::vector<eng::Ref<Detector>> _detectors;
    eng::Ref<AIData> _aiData;
    eng::Vector2 _movementInput{};
    bool _following = false;
    eng::RoutineHandle _chase;
    eng::Ref<Movement> _movement;
    eng::Ref<EnemyRotation> _rotation;
    eng::Ref<MoveCircle> _moveCircle;
};

}  // namespace game
