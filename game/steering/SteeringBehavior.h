#pragma once
#include "engine/core/Component.h"
#include "game/steering/Directions.h"

namespace game {

class AIData;

// One way of weighing the eight directions. A behaviour only ever raises entries of the two maps it
// is handed, so behaviours can run one after another on the same maps.
class SteeringBehavior : public eng::Component {
public:
    virtual void GetSteering(ContextMap& danger, ContextMap& interest, AIData& aiData) = 0;
};

}  // namespace game
