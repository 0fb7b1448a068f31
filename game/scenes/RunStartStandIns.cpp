#include "game/scenes/RunStartStandIns.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/scenes/InterfaceParts.h"
#include "game/scenes/RunStarter.h"
#include "game/scenes/TutorialStandIn.h"

namespace game {

namespace {
const WidgetPlace ButtonPlace{{0.5f, 0}, {360, 84}, {0, 120}};
}

void AddTutorialStandIn(eng::Scene& scene, SceneSwitcher& switcher) {
    auto& canvas = AddCanvas(scene, "TutorialCanvas", 1);
    auto& tutorial = canvas.AddComponent<TutorialStandIn>(TutorialStandIn::Settings{&switcher});
    AddTranslatedButton(canvas, "ContinueButton", "Continue", ButtonPlace).OnClick.Add(&tutorial, &TutorialStandIn::Finish);
}

void AddStartRunButton(eng::Scene& scene, SceneSwitcher& switcher) {
    auto& canvas = AddCanvas(scene, "RunStartCanvas", 1);
    auto& starter = canvas.AddComponent<RunStarter>(RunStarter::Settings{&switcher});
    AddTranslatedButton(canvas, "StartRunButton", "Play", ButtonPlace).OnClick.Add(&starter, &RunStarter::StartRun);
}

}  // namespace game
