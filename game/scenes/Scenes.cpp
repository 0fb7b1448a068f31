#include "game/scenes/Scenes.h"

#include "engine/core/SceneManager.h"
#include "game/frame/BuildIndex.h"

namespace game {

void RegisterScenes() {
    auto& sm = eng::SceneManager::Instance();
    sm.Register(BuildIndex::Start, "Start", BuildStartScene);
    sm.Register(BuildIndex::MainMenu, "Hub", BuildHubScene);
    sm.Register(BuildIndex::LevelMap, "LevelMap", BuildLevelMapScene);
    sm.Register(BuildIndex::Tutorial, "Tutorial", BuildTutorialScene);
    sm.Register(BuildIndex::Final, "Final", BuildFinalScene);
}

}  // namespace game
