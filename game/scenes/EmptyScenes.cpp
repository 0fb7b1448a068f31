#include "engine/core/Scene.h"
#include "game/frame/LevelsConfig.h"
#include "game/frame/SceneSwitcher.h"
#include "game/scenes/InterfaceParts.h"
#include "game/scenes/RunStartStandIns.h"
#include "game/scenes/SceneTitle.h"
#include "game/scenes/Scenes.h"

namespace game {

namespace {
// Every scene that leads anywhere holds a switcher for its exits and panels.
SceneSwitcher& AddSwitcher(eng::Scene& scene) {
    return scene.CreateObject("SceneSwitcher").AddComponent<SceneSwitcher>(&LevelsConfig::Default());
}
}  // namespace

void BuildHubScene(eng::Scene& scene) {
    SceneSwitcher& switcher = AddSwitcher(scene);
    AddSceneTitle(scene, "The hub");
    AddStartRunButton(scene, switcher);
}

void BuildTutorialScene(eng::Scene& scene) {
    SceneSwitcher& switcher = AddSwitcher(scene);
    AddSceneTitle(scene, "Tutorial");
    AddTutorialStandIn(scene, switcher);
}

// Nothing leads out of it.
void BuildFinalScene(eng::Scene& scene) {
    auto& canvas = AddCanvas(scene, "FinalCanvas");
    AddTranslatedLabel(canvas, "TheEnd", "TheEnd", {{0.5f, 0.5f}, {1000, 120}, {0, 60}}, 88);
    AddTranslatedLabel(canvas, "ThanksForPlaying", "ThanksForPlaying", {{0.5f, 0.5f}, {1000, 60}, {0, -40}}, 36);
}

}  // namespace game
