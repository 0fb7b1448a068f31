#pragma once
#include "engine/core/Component.h"

namespace game {

// Drops loot by chance where its object stands. A stand-in until the drops are built: it drops
// nothing yet.
class EnemyLoot : public eng::Component {
public:
    void DropLoot() {}
};

}  // namespace game
