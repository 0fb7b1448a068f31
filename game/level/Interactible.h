#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace game {

class PlayerInteractionZone;

// A label the scene gives a usable object; no code reads it.
enum class InteractibleType : int32_t { Weapon = 0, Speech = 1, Chest = 2, StoreItem = 3, ContrabandItem = 4, SecretLevel = 5 };

// Everything the player uses with the interact button. The interaction zone asks CanInteract when it
// touches the object and only then offers the button, which calls Interact with the zone.
class Interactible : public eng::Component {
public:
    game::InteractibleType InteractibleType = game::InteractibleType::Weapon;

    virtual bool CanInteract() const { return true; }
    virtual void Interact(PlayerInteractionZone& interactionZone) = 0;
};

}  // namespace game
