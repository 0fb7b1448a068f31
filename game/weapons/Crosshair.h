#pragma once
#include "engine/core/Component.h"

namespace game {

// The aiming mark on the target.
class Crosshair : public eng::Component {
public:
};

}  // namespace game
