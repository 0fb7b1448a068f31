#pragma once
#include "engine/core/Component.h"

namespace game {

// The player's bullet perks.
class BulletModifiers : public eng::Component {
public:
};

}  // namespace game
