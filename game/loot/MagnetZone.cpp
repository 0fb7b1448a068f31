/*
 * Turns trigger contacts into events: an object with a Player component raises StartMagnet with
 * its transform on entry and StopMagnet on exit.
 */
#include "game/loot/MagnetZone.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/player/Player.h"

namespace game {

void MagnetZone::OnTriggerEnter2D(eng::Collider2D& other) {
    eng::GameObject& object = other.GetGameObject();
    if (object.GetComponent<Player>()) StartMagnet.Raise(object.GetTransform());
}

void MagnetZone::OnTriggerExit2D(eng::Collider2D& other) {
    if (other.GetGameObject().GetComponent<Player>()) StopMagnet.Raise();
}

}  // namespace game
