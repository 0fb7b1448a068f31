#pragma once
#include "engine/core/Component.h"

namespace game {

// The button that uses the object in reach.
class InteractButton : public eng::Component {
public:
};

}  // namespace game
