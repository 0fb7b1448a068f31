#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

// What the boss bar follows: a boss's hit points after every hit. The bosses derive from it.
class BossDamageSource : public eng::Component {
public:
    eng::Event<int, int> DamageReceived;  // (currentHp, maxHp)
};

}  // namespace game
