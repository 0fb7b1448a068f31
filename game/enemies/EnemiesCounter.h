#pragma once
#include "engine/core/Component.h"

namespace game {

// The enemies left in a level.
class EnemiesCounter : public eng::Component {
public:
};

}  // namespace game
