#include "game/hub/WeaponsLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/hub/SaveManager.h"

namespace game {

void WeaponsLoader::Start() {
    auto* saveManager = GetComponent<SaveManager>();
    if (!saveManager) {
        eng::Log::Error("the weapons loader has no save manager on its object");
        return;
    }
    saveManager->LoadWeaponsData();
}

}  // namespace game
