#include "game/scenes/Scenes.h"

#include <functional>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/SceneManager.h"
#include "game/frame/BuildIndex.h"
#include "game/frame/LevelsConfig.h"
#include "game/level/LevelTemplates.h"
#include "game/loot/LootTemplates.h"

namespace game {

namespace {

// Build is a std::function so that plain builders and lambdas that bind a BossLevel fit the same
// field.
struct LevelScene {
    int BuildIndex;
    const char* Name;
    LevelSceneKind Kind;
    std::function<void(eng::Scene&)> Build;
};

// The level scenes the chain of levels names (assets/levels). The second boss's exit ends the game.
const std::vector<LevelScene>& LevelScenes() {
    static const std::vector<LevelScene> scenes = {
        {2, "Caves", LevelSceneKind::Cave, BuildCaveLevelScene},
        {4, "Shop", LevelSceneKind::Shop, BuildShopLevelScene},
        {5, "DrillBoss", LevelSceneKind::Boss, [](eng::Scene& s) { BuildBossLevelScene(s, {BossKind::DrillBoss, false}); }},
        {8, "Snow", LevelSceneKind::Cave, BuildCaveLevelScene},
        {9, "MaraudersKing", LevelSceneKind::Boss,
         [](eng::Scene& s) { BuildBossLevelScene(s, {BossKind::MaraudersKing, true}); }},
        {10, "SecretRoom", LevelSceneKind::SecretRoom, BuildSecretRoomScene},
    };
    return scenes;
}

}  // namespace

// The first row with the index wins; a second row with the same index would never be found here.
std::optional<LevelSceneKind> LevelSceneKindOf(int buildIndex) {
    for (const LevelScene& scene : LevelScenes())
        if (scene.BuildIndex == buildIndex) return scene.Kind;
    return std::nullopt;
}

void CheckLevelScenes(const LevelsConfig& chain, const std::string& chainFile) {
    for (size_t i = 0; i < chain.Levels().size(); ++i) {
        const LevelSettings& level = *chain.Levels()[i];
        const std::string field = "_levels[" + std::to_string(i) + "]";
        auto kind = LevelSceneKindOf(level.LevelBuildId());
        // The fault lies in the level's own file; the message also says where the chain names it.
        if (!kind || *kind == LevelSceneKind::SecretRoom)
            throw eng::AssetError(level._file, "_levelBuildId",
                                  "scene " + std::to_string(level.LevelBuildId()) + " is no level scene of the build")
                .ReferredFrom(chainFile, field);
        if (level.HasSecretRoom() && LevelSceneKindOf(level.SecretRoomId()) != LevelSceneKind::SecretRoom)
            throw eng::AssetError(level._file, "_secretRoomSceneId",
                                  "scene " + std::to_string(level.SecretRoomId()) + " is no secret room of the build")
                .ReferredFrom(chainFile, field);
        // The room shows the look of the level its exit leads on to.
        if (level.HasSecretRoom() && (i + 1 == chain.Levels().size() || chain.Levels()[i + 1]->LevelType != level.LevelType))
            throw eng::AssetError(chainFile, field + "._hasSecretRoom",
                                  "a level with a secret room needs a next level of the same type");
    }
}

void RegisterScenes() {
    LevelTemplates::Register();
    LootTemplates::Register();
    RegisterHubTemplates();
    auto& sm = eng::SceneManager::Instance();
    sm.Register(BuildIndex::Start, "Start", BuildStartScene);
    sm.Register(BuildIndex::MainMenu, "Hub", BuildHubScene);
    sm.Register(BuildIndex::LevelMap, "LevelMap", BuildLevelMapScene);
    sm.Register(BuildIndex::Tutorial, "Tutorial", BuildTutorialScene);
    sm.Register(BuildIndex::Final, "Final", BuildFinalScene);
    for (const LevelScene& scene : LevelScenes()) sm.Register(scene.BuildIndex, scene.Name, scene.Build);
}

}  // namespace game
