/*
 * Runs an agent's steering behaviours over shared danger and interest maps and solves these into
 * one direction.
 */
#include "game/steering/ContextSolver.h"

#include "game/steering/SteeringMath.h"

namespace game {

void RunBehaviours(const std::vector<eng::Ref<SteeringBehavior>>& behaviours, ContextMap& danger,
                   ContextMap& interest, AIData& aiData) {
    // Behaviours run in list order on the same maps, so each is handed what earlier ones wrote;
    // empty handles are skipped.
    for (const auto& behaviour : behaviours)
        if (behaviour) behaviour->GetSteering(danger, interest, aiData);
}

eng::Vector2 ContextSolver::GetDirectionToMove(const std::vector<eng::Ref<SteeringBehavior>>& behaviours,
                                               AIData& aiData) {
    ContextMap danger{};
    ContextMap interest{};
    RunBehaviours(behaviours, danger, interest, aiData);
    _resultDirection = SteeringMath::Solve(interest, danger);
    _interestGizmo = interest;
    return _resultDirection;
}

}  // namespace game
