#pragma once
#include "engine/core/Component.h"

namespace game {

// The player's weapon slots on screen.
class InventoryPanel : public eng::Component {
public:
};

}  // namespace game
