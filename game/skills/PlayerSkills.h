#pragma once
#include "engine/core/Component.h"

namespace game {

// Skills applied by name.
class PlayerSkills : public eng::Component {
public:
};

}  // namespace game
