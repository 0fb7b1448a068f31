/*
 * Keeps one manager alive across scenes and routes character choice, run restart and reset to the
 * single run data object it points to.
 */
#include "game/player/PlayerDataManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/frame/SafePrefs.h"

namespace game {

void PlayerDataManager::Awake() {
    // Made with its object: the first one becomes the instance, later copies remove themselves.
    if (_instance != nullptr) {
        GetScene().Destroy(GetGameObject());
        return;
    }
    CreditsOnStart = SafePrefs::GetInt("Credits", 0);
    _instance = this;
    eng::SceneManager::Instance().DontDestroyOnLoad(GetGameObject());
}

void PlayerDataManager::OnDestroy() {
    // A surplus copy also gets here when it is destroyed; the check keeps it from clearing the
    // real instance.
    if (_instance == this) _instance = nullptr;
}

void PlayerDataManager::SetPlayerData(RunData& playerData) {
    if (PlayerData) PlayerData->SetPlayerData(playerData);
    // Remembered by pointer, even without run data, so the character must stay alive for later
    // restarts, which copy its values as they are then.
    _chosenPlayerData = &playerData;
}

void PlayerDataManager::ResetPlayerDataOnRestart() {
    if (!_chosenPlayerData) {
        eng::Log::Error("a run was started before any character was chosen; the run data stays as it is");
        return;
    }
    if (PlayerData) PlayerData->SetPlayerData(*_chosenPlayerData);
}

void PlayerDataManager::ClearData() {
    if (PlayerData) PlayerData->ResetData();
}

}  // namespace game
