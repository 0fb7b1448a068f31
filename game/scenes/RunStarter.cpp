/*
 * Turns a button press into a new run: a character is chosen if there is none, then the scene
 * switcher takes over.
 */
#include "game/scenes/RunStarter.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "game/frame/SceneSwitcher.h"
#include "game/player/PlayerDataManager.h"

namespace game {

void RunStarter::StartRun() {
    if (_started) return;
    if (!_settings.SceneSwitcher) {
        eng::Log::Error("the hub's run start has no scene switcher");
        return;
    }
    PlayerDataManager* manager = PlayerDataManager::Instance();
    if (manager && !manager->ChosenPlayerData())
        manager->SetPlayerData(eng::Assets::Get<PlayerData>(_settings.StartingCharacter));
    // Set only after the switcher test, so a press that failed there can be repeated.
    _started = true;
    _settings.SceneSwitcher->Restart();
}

}  // namespace game
