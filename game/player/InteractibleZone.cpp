/*
 * Raises the enter or exit event when the touching collider's own object carries a PlayerMovement;
 * a collider on an object without one raises nothing.
 */
#include "game/player/InteractibleZone.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/player/PlayerMovement.h"

namespace game {

void InteractibleZone::OnTriggerEnter2D(eng::Collider2D& other) {
    if (other.GetGameObject().GetComponent<PlayerMovement>()) OnPlayerEnter.Raise();
}

void InteractibleZone::OnTriggerExit2D(eng::Collider2D& other) {
    if (other.GetGameObject().GetComponent<PlayerMovement>()) OnPlayerExit.Raise();
}

}  // namespace game
