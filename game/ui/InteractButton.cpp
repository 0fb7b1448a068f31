#include "game/ui/InteractButton.h"

#include "engine/core/GameObject.h"
#include "game/core/Interactible.h"
#include "game/player/PlayerInteractionZone.h"

namespace game {

void InteractButton::SetInteractible(Interactible* interactible, PlayerInteractionZone* interactionZone) {
    _interactible = interactible;
    _playerInteractionZone = interactionZone;
}

Interactible* InteractButton::CurrentInteractible() const { return _interactible.Get(); }

void InteractButton::Interact() {
    Interactible* interactible = _interactible.Get();
    PlayerInteractionZone* zone = _playerInteractionZone.Get();
    // A missing zone is treated like a missing object: the object's handle is dropped too, so
    // CurrentInteractible then gives null.
    if (!interactible || !zone) {
        _interactible.Reset();
        GetGameObject().SetActive(false);
        return;
    }
    interactible->Interact(*zone);
}

}  // namespace game
