#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace eng {
class Collider2D;
}

namespace game {

// A trigger area with reactions wired by the scene: one set when the player steps in, one when it
// steps out. Nothing else that enters counts.
class InteractibleZone : public eng::Component {
public:
    eng::Event<> OnPlayerEnter;
    eng::Event<> OnPlayerExit;

protected:
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;
};

}  // namespace game
