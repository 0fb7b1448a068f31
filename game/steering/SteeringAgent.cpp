#include "game/steering/SteeringAgent.h"

#include "engine/core/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/steering/AIData.h"
#include "game/steering/ContextSolver.h"
#include "game/steering/EnemyAnimator.h"
#include "game/steering/EnemyRotation.h"

namespace game {

int DefaultPlayerLayers() { return eng::LayerMask::GetMask({"Player"}); }
int DefaultObstacleLayers() { return eng::LayerMask::GetMask({"Walls", "Obstacle"}); }

SteeringAgent AddSteeringAgent(eng::GameObject& root, SteeringAgentSettings settings) {
    // Zero is taken as unset, so a mask that matches no layer cannot be asked for. The settings
    // are a copy, and the caller's stay unchanged.
    if (settings.Targets.PlayerLayer == 0) settings.Targets.PlayerLayer = DefaultPlayerLayers();
    if (settings.Obstacles.ObstacleLayer == 0) settings.Obstacles.ObstacleLayer = DefaultObstacleLayers();

    // Only a body made here has its rotation frozen; one already on the root keeps its own setup.
    if (!root.GetComponent<eng::Rigidbody2D>()) root.AddComponent<eng::Rigidbody2D>().SetFreezeRotation(true);

    SteeringAgent agent;
    agent.Animator = root.GetComponent<EnemyAnimator>();
    if (!agent.Animator) agent.Animator = &root.AddComponent<EnemyAnimator>();
    agent.Blackboard = &root.AddComponent<AIData>();
    agent.Targets = &root.AddComponent<TargetDetector>(settings.Targets);
    agent.Obstacles = &root.AddComponent<ObstacleDetector>(settings.Obstacles);
    agent.Seek = &root.AddComponent<SeekBehavior>(settings.Seek);
    agent.Avoidance = &root.AddComponent<ObstacleAvoidanceBehavior>(settings.Avoidance);
    agent.Solver = &root.AddComponent<ContextSolver>();
    agent.Rotation = &root.AddComponent<EnemyRotation>();
    agent.Motion = &root.AddComponent<Movement>(settings.Motion);
    // The same flag makes EnemyAI look for a MoveCircle, so the two agree.
    if (settings.Chase.TryToMoveNearToPlayer) agent.Orbit = &root.AddComponent<MoveCircle>(settings.Orbit);

    EnemyAI::Links links;
    links.MovementDirectionSolver = agent.Solver;
    // Seek raises only interest and avoidance only danger, so neither disturbs the other's map.
    links.SteeringBehaviours = {agent.Seek, agent.Avoidance};
    links.Detectors = {agent.Targets, agent.Obstacles};
    links.AiData = agent.Blackboard;
    // Added last because its constructor takes its references from the links, which need the other
    // parts to exist.
    agent.Chase = &root.AddComponent<EnemyAI>(settings.Chase, links);
    return agent;
}

}  // namespace game
