#pragma once
#include "engine/core/Component.h"

namespace game {

// Takes one hit point from the player each time the player enters its trigger; staying inside costs
// nothing more. Nothing else is hurt, and it cannot be hurt itself.
class DamagableTrigger : public eng::Component {
protected:
    void OnTriggerEnter2D(eng::Collider2D& other) override;
};

}  // namespace game
