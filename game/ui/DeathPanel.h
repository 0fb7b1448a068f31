#pragma once
#include "engine/core/Component.h"

namespace game {

// The panel shown after the player dies.
class DeathPanel : public eng::Component {
public:
};

}  // namespace game
