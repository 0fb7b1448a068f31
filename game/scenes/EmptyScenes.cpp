#include "engine/core/Scene.h"
#include "game/frame/LevelsConfig.h"
#include "game/frame/SceneSwitcher.h"
#include "game/scenes/InterfaceParts.h"
#include "game/scenes/InterfaceWidgets.h"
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

void BuildTutorialScene(eng::Scene& scene) {
    SceneSwitcher& switcher = AddSwitcher(scene);
    AddSceneTitle(scene, "Tutorial");
    AddTutorialStandIn(AddSafeCanvas(scene, "TutorialCanvas"), switcher);
}

// Nothing leads out of it.
void BuildFinalScene(eng::Scene& scene) {
    auto& safe = AddSafeCanvas(scene, "FinalCanvas");
    AddTranslatedLabel(safe, "TheEnd", "TheEnd", {{0.5f, 0.5f}, {1000, 120}, {0, 60}}, 88);
    AddTranslatedLabel(safe, "ThanksForPlaying", "ThanksForPlaying", {{0.5f, 0.5f}, {1000, 60}, {0, -40}}, 36);
}

}  // namespace game
