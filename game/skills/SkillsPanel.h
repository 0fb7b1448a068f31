#pragma once
#include "engine/core/Component.h"

namespace game {

// The skill-card panel shown after a level.
class SkillsPanel : public eng::Component {
public:
};

}  // namespace game
