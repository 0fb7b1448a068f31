#pragma once
#include "engine/core/Component.h"

namespace game {

// The player's weapon holder.
class PlayerWeaponHolder : public eng::Component {
public:
};

}  // namespace game
