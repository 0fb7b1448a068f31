#include "game/ui/TutorialPickaxe.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "game/player/Inventory.h"
#include "game/player/Player.h"
#include "game/ui/TutorialStep.h"

namespace game {

void TutorialPickaxe::OnTriggerEnter2D(eng::Collider2D& other) {
    if (_taken || !other.GetGameObject().GetComponent<Player>()) return;
    _taken = true;
    if (_inventory) _inventory->AddPickaxe();
    if (_step) _step->End();
    GetScene().Destroy(GetGameObject());
}

}  // namespace game
