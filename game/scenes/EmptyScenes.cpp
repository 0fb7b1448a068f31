#include "engine/core/Scene.h"
#include "game/frame/LevelsConfig.h"
#include "game/frame/SceneSwitcher.h"
#include "game/scenes/SceneTitle.h"
#include "game/scenes/Scenes.h"

namespace game {

namespace {
// Every scene that leads anywhere holds a switcher for its exits and panels.
SceneSwitcher& AddSwitcher(eng::Scene& scene) {
    return scene.CreateObject("SceneSwitcher").AddComponent<SceneSwitcher>(&LevelsConfig::Default());
}
}  // namespace

void BuildLevelMapScene(eng::Scene& scene) { AddSwitcher(scene); }

void BuildTutorialScene(eng::Scene& scene) {
    AddSwitcher(scene);
    AddSceneTitle(scene, "Tutorial");
}

void BuildFinalScene(eng::Scene& scene) { (void)scene; }

void BuildStandInScene(eng::Scene& scene, const std::string& title) {
    AddSwitcher(scene);
    AddSceneTitle(scene, title);
}

}  // namespace game
