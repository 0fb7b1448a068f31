#pragma once
#include "game/steering/EnemyAI.h"
#include "game/steering/MoveCircle.h"
#include "game/steering/Movement.h"
#include "game/steering/ObstacleAvoidanceBehavior.h"
#include "game/steering/ObstacleDetector.h"
#include "game/steering/SeekBehavior.h"
#include "game/steering/TargetDetector.h"

namespace eng {
class GameObject;
}

namespace game {

class AIData;
class ContextSolver;
class EnemyAnimator;
class EnemyRotation;

// How a template's steering agent is set up. Layer masks left at 0 take the usual layers: the player
// on "Player", obstacles on "Walls" and "Obstacle".
struct SteeringAgentSettings {
    EnemyAI::Settings Chase;
    TargetDetector::Settings Targets;
    ObstacleDetector::Settings Obstacles;
    SeekBehavior::Settings Seek;
    ObstacleAvoidanceBehavior::Settings Avoidance;
    Movement::Settings Motion;
    MoveCircle::Settings Orbit;  // used when Chase.TryToMoveNearToPlayer is set
};

// The parts of one steering agent, all on the same object.
struct SteeringAgent {
    AIData* Blackboard = nullptr;
    TargetDetector* Targets = nullptr;
    ObstacleDetector* Obstacles = nullptr;
    SeekBehavior* Seek = nullptr;
    ObstacleAvoidanceBehavior* Avoidance = nullptr;
    ContextSolver* Solver = nullptr;
    EnemyAnimator* Animator = nullptr;
    EnemyRotation* Rotation = nullptr;
    Movement* Motion = nullptr;
    MoveCircle* Orbit = nullptr;  // null unless the agent orbits
    EnemyAI* Chase = nullptr;
};

// Puts a complete chasing agent on a template's root while it is built: the blackboard, the target
// and obstacle detectors, seek then avoidance, the solver, facing, movement (and the orbit when
// asked) and the chase loop, linked together. A root without a Rigidbody2D gets a dynamic one that
// does not turn; one without an EnemyAnimator gets one (it drives the root's Animator, if any).
// The root keeps its own layer and collider (an enemy's: "Enemy", which touches the player and the
// walls). Everything senses from the root's position and the root is what turns to face the target.
// Switching the EnemyAI component off (at death) stops the agent where it stands.
SteeringAgent AddSteeringAgent(eng::GameObject& root, SteeringAgentSettings settings = {});

// The masks that zero stands for.
int DefaultPlayerLayers();
int DefaultObstacleLayers();

}  // namespace game
