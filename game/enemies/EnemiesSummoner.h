#pragma once
#include "engine/core/Component.h"

namespace game {

// Summons a group of enemies around its object. A stand-in until the enemies are built: it summons
// nothing yet.
class EnemiesSummoner : public eng::Component {
public:
    void SummonEnemies() {}
};

}  // namespace game
