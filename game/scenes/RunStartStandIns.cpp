/*
 * Puts a component that moves the game on, and a translated button whose click calls it, onto the
 * same safe panel. The scene switcher is handed on by address, so it must outlive the component.
 */
#include "game/scenes/RunStartStandIns.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "game/scenes/InterfaceParts.h"
#include "game/scenes/RunStarter.h"
#include "game/scenes/TutorialStandIn.h"

namespace game {

namespace {
// Both buttons use this one place, so a panel should get only one of the two.
const WidgetPlace ButtonPlace{{0.5f, 0}, {360, 84}, {0, 120}};
}

void AddTutorialStandIn(eng::GameObject& safePanel, SceneSwitcher& switcher) {
    auto& tutorial = safePanel.AddComponent<TutorialStandIn>(TutorialStandIn::Settings{&switcher});
    AddTranslatedButton(safePanel, "ContinueButton", "Continue", ButtonPlace).OnClick.Add(&tutorial, &TutorialStandIn::Finish);
}

void AddStartRunButton(eng::GameObject& safePanel, SceneSwitcher& switcher) {
    auto& starter = safePanel.AddComponent<RunStarter>(RunStarter::Settings{&switcher});
    AddTranslatedButton(safePanel, "StartRunButton", "Play", ButtonPlace).OnClick.Add(&starter, &RunStarter::StartRun);
}

}  // namespace game
