#pragma once
#include "engine/core/Component.h"

namespace game {

class PlayerInteractionZone;

// Base of everything the player uses with the interact button: exits, weapon pickups, chests, store
// items. The interaction zone offers it while it is in reach.
class Interactible : public eng::Component {
public:
    virtual bool CanInteract() { return true; }
    virtual void Interact(PlayerInteractionZone& interactionZone) = 0;
};

}  // namespace game
