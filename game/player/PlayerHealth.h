#pragma once
#include "engine/core/Component.h"

namespace game {

// The player's hit points.
class PlayerHealth : public eng::Component {
public:
};

}  // namespace game
