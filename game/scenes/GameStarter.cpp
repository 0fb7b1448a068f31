#include "game/scenes/GameStarter.h"

#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/frame/LevelsConfig.h"
#include "game/scenes/StartOptions.h"

namespace game {

namespace {

// Started straight at a level scene (development), the run's level may belong to another scene: take
// the first level of the chain that this scene plays, so the scene shows its own look and music.
void MatchLevelToScene(LevelsConfig& levels, int buildIndex) {
    if (auto* current = levels.TryCurrentLevelSettings(); current && current->LevelBuildId() == buildIndex) return;
    for (size_t i = 0; i < levels.Levels().size(); ++i)
        if (levels.Levels()[i]->LevelBuildId() == buildIndex) {
            levels.CurrentLevel = static_cast<int>(i);
            return;
        }
}

}  // namespace

void GameStarter::Start() {
    // Taken once: the scene it names is loaded once, and the start scene itself is not loaded again.
    std::optional<int> scene = std::exchange(StartOptions::Current().StartScene, std::nullopt);
    if (scene) {
        if (*scene == GetScene().BuildIndex()) return;
        if (LevelsConfig* levels = _switcher->Levels()) MatchLevelToScene(*levels, *scene);
        eng::SceneManager::Instance().LoadScene(*scene);
        return;
    }
    _switcher->StartGame();
}

}  // namespace game
