#pragma once
#include "engine/core/Component.h"

namespace game {

// The character's active abilities.
class ActiveAbilities : public eng::Component {
public:
};

}  // namespace game
