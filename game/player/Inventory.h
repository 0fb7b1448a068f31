#pragma once
#include "engine/core/Component.h"

namespace game {

// The player's weapons.
class Inventory : public eng::Component {
public:
};

}  // namespace game
