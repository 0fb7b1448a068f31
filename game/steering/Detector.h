#pragma once
#include "engine/core/Component.h"

namespace game {

class AIData;

// A sensor of a steering agent: puts what it finds around its object on the blackboard.
class Detector : public eng::Component {
public:
    virtual void Detect(AIData& aIData) = 0;
};

}  // namespace game
