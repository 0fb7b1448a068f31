#pragma once
#include "engine/core/Component.h"

namespace game {

// The player's movement.
class PlayerMovement : public eng::Component {
public:
};

}  // namespace game
