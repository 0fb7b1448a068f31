#include "game/scenes/Scenes.h"

#include <string>

#include "engine/core/SceneManager.h"
#include "game/frame/BuildIndex.h"
#include "game/level/LevelTemplates.h"
#include "game/loot/LootTemplates.h"

namespace game {

namespace {
// The build ids the chain's cave levels name (assets/levels); bosses, shops and secret rooms differ.
constexpr int CavesSceneIndex = 2;
constexpr int SnowSceneIndex = 8;
// Scenes the chain names whose content comes later; they stand in so that every level leads somewhere.
constexpr int ShopSceneIndex = 4;
constexpr int FirstBossSceneIndex = 5;
constexpr int SecondBossSceneIndex = 9;
constexpr int SecretRoomSceneIndex = 10;

void RegisterStandIn(int buildIndex, const std::string& name) {
    eng::SceneManager::Instance().Register(buildIndex, name, [name](eng::Scene& scene) { BuildStandInScene(scene, name); });
}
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
    RegisterStandIn(ShopSceneIndex, "Shop");
    RegisterStandIn(FirstBossSceneIndex, "Boss1");
    RegisterStandIn(SecondBossSceneIndex, "Boss2");
    RegisterStandIn(SecretRoomSceneIndex, "SecretRoom");
}

}  // namespace game
