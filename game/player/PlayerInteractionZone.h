#pragma once
#include "engine/core/Component.h"

namespace game {

// The player's reach: usable objects and pickups.
class PlayerInteractionZone : public eng::Component {
public:
};

}  // namespace game
