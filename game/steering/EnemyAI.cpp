/*
 * Drives the chase from a repeating detection pass, the frame update and a routine, which meet in
 * the blackboard's currentTarget and in _movementInput. Detection refreshes the blackboard and
 * lets the behaviours pick or drop the target. Update starts the routine once a target is set, and
 * the routine's steps write the input that Update sends out on every frame. _following is true
 * while a chase is under way; a step that finds no target clears it, so a later target can start a
 * new chase.
 */
#include "game/steering/EnemyAI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/steering/AIData.h"
#include "game/steering/ContextSolver.h"
#include "game/steering/Detector.h"
#include "game/steering/EnemyRotation.h"
#include "game/steering/MoveCircle.h"
#include "game/steering/Movement.h"
#include "game/steering/SteeringBehavior.h"

namespace game {

EnemyAI::EnemyAI(Settings settings, const Links& links)
    : _settings(settings), _movementDirectionSolver(links.MovementDirectionSolver), _aiData(links.AiData) {
    for (SteeringBehavior* behaviour : links.SteeringBehaviours) _steeringBehaviours.emplace_back(behaviour);
    for (Detector* detector : links.Detectors) _detectors.emplace_back(detector);
}

const eng::MethodTableBase* EnemyAI::Methods() const {
    // Ties the name the repeating call is made with to the function, so the two must stay in step.
    static const eng::MethodTable<EnemyAI> table{{PerformDetectionMethod, &EnemyAI::PerformDetection}};
    return &table;
}

void EnemyAI::OnEnable() {
    // The first pass comes at once; a component switched off and on again starts over.
    CancelInvoke(PerformDetectionMethod);
    InvokeRepeating(PerformDetectionMethod, 0, _settings.DetectionDelay);
}

void EnemyAI::Start() {
    _movement = GetComponent<Movement>();
    _rotation = GetComponent<EnemyRotation>();
    if (_settings.TryToMoveNearToPlayer) _moveCircle = GetComponent<MoveCircle>();
    if (!_aiData) eng::Log::Error("EnemyAI on \"" + Name() + "\" has no AIData: it will not chase");
    if (!_movementDirectionSolver) eng::Log::Error("EnemyAI on \"" + Name() + "\" has no ContextSolver: it will not chase");
    if (!_movement) eng::Log::Error("EnemyAI on \"" + Name() + "\" has no Movement on its object: it will not move");
    if (_settings.TryToMoveNearToPlayer && !_moveCircle)
        eng::Log::Error("EnemyAI on \"" + Name() + "\" orbits but has no MoveCircle on its object");

    // The movement and facing parts hear of the chase only through these events; with no listener
    // a raise moves or turns nothing.
    if (_movement) OnMovementInput.Add(_movement.Get(), &Movement::Move);
    if (_settings.RotateToTarget && _rotation) OnLookAtTarget.Add(_rotation.Get(), &EnemyRotation::Rotate);
}

void EnemyAI::PerformDetection() {
    AIData* aiData = _aiData.Get();
    if (!aiData) return;
    // Detectors go first so that the behaviours judge this pass's lists and not the previous ones.
    for (const auto& detector : _detectors)
        if (detector) detector->Detect(*aiData);
    // Only the behaviours' own state (the seek's chosen target) matters here; the maps are dropped.
    ContextMap danger{};
    ContextMap interest{};
    RunBehaviours(_steeringBehaviours, danger, interest, *aiData);
}

void EnemyAI::Update() {
    if (AIData* aiData = _aiData.Get()) {
        if (eng::Transform* target = aiData->currentTarget.Get()) {
            OnLookAtTarget.Raise(target->Position());
            if (!_following) {
                // Set before the routine starts, because its loop tests the flag on entry.
                _following = true;
                _chase = StartRoutine(ChaseAndAttack());
            }
        } else if (aiData->GetTargetsCount() > 0) {
            // The chase starts next frame.
            aiData->currentTarget = aiData->targets->front();
        }
    }
    // Sent even without a target: the zero left by a lost target is what stops the body. Between
    // chase steps the last input is simply repeated.
    OnMovementInput.Raise(_movementInput);
}

void EnemyAI::OnDisable() {
    CancelInvoke(PerformDetectionMethod);
    StopRoutine(_chase);
    _chase = {};
    // Cleared so that Update can start a new chase after the component is switched on again.
    _following = false;
    _movementInput = {};
    // A loop switched off (its agent dead) must not leave the body sliding on its last input.
    OnMovementInput.Raise(_movementInput);
}

eng::Routine EnemyAI::ChaseAndAttack() {
    while (_following) {
        ChaseStep();
        // Ends here instead of after the delay. During that wait Update could set the flag again
        // for a new target, and the old routine would then wake and run beside the new one.
        if (!_following) co_return;
        co_await eng::WaitForSeconds(_settings.AiUpdateDelay);
    }
}

void EnemyAI::ChaseStep() {
    AIData* aiData = _aiData.Get();
    eng::Transform* target = aiData ? aiData->currentTarget.Get() : nullptr;
    if (!target) {
        _following = false;
        _movementInput = {};
        return;
    }
    float d = eng::Vector2::Distance(target->Position(), GetTransform().Position());
    // A distance equal to StopDistance still counts as lost: with 0.5, a target at 0.5 is steered
    // to and one at 0.49 is reached.
    if (d < _settings.StopDistance) {
        if (_settings.TryToMoveNearToPlayer && _moveCircle) _movementInput = _moveCircle->Move(*target);
        TargetReached.Raise();
    } else {
        TargetLost.Raise();
        // The solver runs the behaviours again, so the seek may drop currentTarget during this
        // call; the next step then finds none and ends the chase.
        if (_movementDirectionSolver)
            _movementInput = _movementDirectionSolver->GetDirectionToMove(_steeringBehaviours, *aiData);
    }
}

}  // namespace game
