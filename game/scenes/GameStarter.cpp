#include "game/scenes/GameStarter.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/scenes/StartOptions.h"

namespace game {

void GameStarter::Start() {
    if (auto scene = StartOptions::Current().StartScene) {
        eng::SceneManager::Instance().LoadScene(*scene);
        return;
    }
    _switcher->StartGame();
}

}  // namespace game
