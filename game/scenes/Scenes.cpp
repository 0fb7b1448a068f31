#include "game/scenes/Scenes.h"

#include "engine/core/SceneManager.h"
#include "game/frame/BuildIndex.h"
#include "game/level/LevelTemplates.h"
#include "game/loot/LootTemplates.h"

namespace game {

namespace {
// The build ids the chain's cave levels name (assets/levels); bosses, shops and secret rooms differ.
constexpr int CavesSceneIndex = 2;
constexpr int SnowSceneIndex = 8;
}  // namespace

void RegisterScenes() {
    LevelTemplates::Register();
    LootTemplates::Register();
    auto& sm = eng::SceneManager::Instance();
    sm.Register(BuildIndex::Start, "Start", BuildStartScene);
    sm.Register(BuildIndex::MainMenu, "Hub", BuildHubScene);
    sm.Register(BuildIndex::LevelMap, "LevelMap", BuildLevelMapScene);
    sm.Register(BuildIndex::Tutorial, "Tutorial", BuildTutorialScene);
    sm.Register(BuildIndex::Final, "Final", BuildFinalScene);
    sm.Register(CavesSceneIndex, "Caves", BuildCaveLevelScene);
    sm.Register(SnowSceneIndex, "Snow", BuildCaveLevelScene);
}

}  // namespace game
