#include "game/hub/RunEntrance.h"

#include "engine/core/Log.h"
#include "game/frame/SceneSwitcher.h"
#include "game/player/PlayerDataManager.h"

namespace game {

void RunEntrance::Interact(PlayerInteractionZone&) {
    if (_started || !_settings.SceneSwitcher) return;
    PlayerDataManager* manager = PlayerDataManager::Instance();
    if (!manager || !manager->ChosenPlayerData()) {
        eng::Log::Error("no character is selected: the run does not start");
        return;
    }
    _started = true;
    eng::Log::Info("run started with " + manager->ChosenPlayerData()->SkinName);
    _settings.SceneSwitcher->Restart();
}

}  // namespace game
