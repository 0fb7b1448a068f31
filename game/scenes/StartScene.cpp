/*
 * Creates the objects that serve the whole game, one for each service, and ends with the
 * GameStarter. The order of creation matters: localization comes before anything with a label, and
 * the starter comes after everything it may set in motion.
 */
#include "engine/core/Assets.h"
#include "engine/core/Scene.h"
#include "game/frame/Analytics.h"
#include "game/frame/FramerateSetter.h"
#include "game/frame/LevelsConfig.h"
#include "game/frame/SceneSwitcher.h"
#include "game/player/PlayerDataManager.h"
#include "game/scenes/GameStarter.h"
#include "game/scenes/Scenes.h"
#include "game/ui/LocalizationManager.h"

namespace game {

void BuildStartScene(eng::Scene& scene) {
    // Analytics and the scene switcher get the same chain, so both speak of the same levels.
    LevelsConfig& levels = LevelsConfig::Default();

    // First, so the table and the language are ready for every label after it.
    scene.CreateObject("LocalizationManager").AddComponent<LocalizationManager>();

    scene.CreateObject("FramerateSetter").AddComponent<FramerateSetter>();
    scene.CreateObject("Analytics").AddComponent<Analytics>(&levels);
    scene.CreateObject("PlayerDataManager")
        .AddComponent<PlayerDataManager>(&eng::Assets::Get<PlayerData>("characters/RunData"));

    auto& switcherObject = scene.CreateObject("SceneSwitcher");
    auto& switcher = switcherObject.AddComponent<SceneSwitcher>(&levels);
    // Shares the switcher's object and keeps its address.
    switcherObject.AddComponent<GameStarter>(&switcher);
}

}  // namespace game
