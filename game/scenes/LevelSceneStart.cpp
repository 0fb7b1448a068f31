/*
 * Changes the run's level only when the game was started at this very scene and the current level
 * belongs elsewhere; if no level matches, CurrentLevel stays as it was.
 */
#include "game/scenes/LevelSceneStart.h"

#include "game/frame/LevelsConfig.h"
#include "game/scenes/StartOptions.h"

namespace game {

void MatchLevelToScene(LevelsConfig& levels, int buildIndex) {
    if (StartOptions::Current().StartScene != buildIndex) return;
    if (auto* current = levels.TryCurrentLevelSettings(); current && current->LevelBuildId() == buildIndex) return;
    for (size_t i = 0; i < levels.Levels().size(); ++i)
        if (levels.Levels()[i]->LevelBuildId() == buildIndex) {
            levels.CurrentLevel = static_cast<int>(i);
            return;
        }
}

}  // namespace game
