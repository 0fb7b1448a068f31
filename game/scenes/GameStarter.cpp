#include "game/scenes/GameStarter.h"

#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/scenes/StartOptions.h"

namespace game {

void GameStarter::Start() {
    // Taken once: the scene it names is loaded once, and the start scene itself is not loaded again.
    std::optional<int> scene = std::exchange(StartOptions::Current().StartScene, std::nullopt);
    if (scene) {
        if (*scene != GetScene().BuildIndex()) eng::SceneManager::Instance().LoadScene(*scene);
        return;
    }
    _switcher->StartGame();
}

}  // namespace game
