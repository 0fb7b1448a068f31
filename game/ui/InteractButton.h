#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class Interactible;
class PlayerInteractionZone;

// The button that uses the object in reach. The interaction zone switches it on with the object and
// off when nothing usable is left in reach. It holds the object by handle: a pressed button whose
// object is gone does nothing and hides itself.
class InteractButton : public eng::Component {
public:
    void SetInteractible(Interactible* interactible, PlayerInteractionZone* interactionZone);
    // The button's action.
    void Interact();

    Interactible* CurrentInteractible() const;

private:
    eng::Ref<Interactible> _interactible;
    eng::Ref<PlayerInteractionZone> _playerInteractionZone;
};

}  // namespace game
