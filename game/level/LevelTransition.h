#pragma once
#include "engine/core/Component.h"

namespace game {

// The level's exit portal.
class LevelTransition : public eng::Component {
public:
};

}  // namespace game
