#pragma once
#include "engine/core/Component.h"

namespace game {

// The run's coins and the stored credits.
class PlayersMoney : public eng::Component {
public:
};

}  // namespace game
