#include "game/scenes/GameStarter.h"

#include <optional>
#include <utility>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/frame/BuildIndex.h"
#include "game/frame/LevelsConfig.h"
#include "game/player/PlayerDataManager.h"
#include "game/scenes/StartOptions.h"

namespace game {

namespace {

// Started straight at a level scene (development), the run's level may belong to another scene: take
// the first level of the chain that this scene plays, so the scene shows its own look and music.
// A level's secret room is reached after its entrance has counted the level up, so such a start stands
// on the level after the first one whose secret room this is. Returns whether the scene plays a level
// of the chain or one's secret room.
bool MatchLevelToScene(LevelsConfig& levels, int buildIndex) {
    if (auto* current = levels.TryCurrentLevelSettings(); current && current->LevelBuildId() == buildIndex) return true;
    const auto& chain = levels.Levels();
    for (size_t i = 0; i < chain.size(); ++i)
        if (chain[i]->LevelBuildId() == buildIndex) {
            levels.CurrentLevel = static_cast<int>(i);
            return true;
        }
    for (size_t i = 0; i + 1 < chain.size(); ++i)
        if (chain[i]->HasSecretRoom() && chain[i]->SecretRoomId() == buildIndex) {
            levels.CurrentLevel = static_cast<int>(i + 1);
            return true;
        }
    return false;
}

// A direct start at a level plays it as the first level of a new run would: the character's hit
// points and weapons, no coins and no bonuses.
void StartRunWith(const std::string& character) {
    PlayerDataManager* manager = PlayerDataManager::Instance();
    if (!manager) return;
    if (!manager->ChosenPlayerData()) manager->SetPlayerData(eng::Assets::Get<PlayerData>(character));
    manager->ResetPlayerDataOnRestart();
}

}  // namespace

void GameStarter::Start() {
    // Taken once: the scene it names is loaded once, and the start scene itself is not loaded again.
    std::optional<int> scene = std::exchange(StartOptions::Current().StartScene, std::nullopt);
    if (scene) {
        if (*scene == GetScene().BuildIndex()) return;
        LevelsConfig* levels = _switcher->Levels();
        const auto& character = StartOptions::Current().StartingCharacter;
        // The map of levels leads into the run's levels, so it starts a run as a level scene does.
        const bool startsRun = levels && (*scene == BuildIndex::LevelMap || MatchLevelToScene(*levels, *scene));
        if (startsRun && character) StartRunWith(*character);
        eng::SceneManager::Instance().LoadScene(*scene);
        return;
    }
    _switcher->StartGame();
}

}  // namespace game
