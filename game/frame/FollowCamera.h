#pragma once
#include "engine/core/Component.h"

namespace game {

// The camera director.
class FollowCamera : public eng::Component {
public:
};

}  // namespace game
