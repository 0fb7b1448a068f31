#pragma once
#include "engine/core/Component.h"

namespace game {

// Creates and counts a level's enemies.
class EnemySpawner : public eng::Component {
public:
};

}  // namespace game
