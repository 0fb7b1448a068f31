#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

// The enemies left in a level.
class EnemiesCounter : public eng::Component {
public:
    // The exit appears: the last enemy of the level is gone.
    eng::Event<> HoleSpawn;
};

}  // namespace game
