#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/steering/Directions.h"
#include "game/steering/SteeringBehavior.h"

namespace game {

class AIData;

// Runs the behaviours on fresh maps, takes danger from interest and folds what is left into one
// direction to move in.
class ContextSolver : public eng::Component {
public:
    // A unit vector, or zero when nothing is wanted (or everything wanted is dangerous). Behaviours
    // run in list order; those that are gone are passed by.
    eng::Vector2 GetDirectionToMove(const std::vector<eng::Ref<SteeringBehavior>>& behaviours, AIData& aiData);

    // The clamped interest and the result of the last solve.
    const ContextMap& InterestGizmo() const { return _interestGizmo; }
    eng::Vector2 ResultDirection() const { return _resultDirection; }

private:
    ContextMap _interestGizmo{};
    eng::Vector2 _resultDirection{};
};

// Runs the behaviours in order on the two maps, as one solve and the chase loop's detection pass do.
void RunBehaviours(const std::vector<eng::Ref<SteeringBehavior>>& behaviours, ContextMap& danger,
                   ContextMap& interest, AIData& aiData);

}  // namespace game
