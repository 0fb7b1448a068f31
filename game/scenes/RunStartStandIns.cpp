#include "game/scenes/RunStartStandIns.h"

#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonRowKeys.h"
#include "game/scenes/InterfaceParts.h"
#include "game/scenes/RunStarter.h"

namespace game {

namespace {
// Both buttons use this one place, so a panel should get only one of the two.
const WidgetPlace ButtonPlace{{0.5f, 0}, {360, 84}, {0, 120}};
}

void AddStartRunButton(eng::GameObject& safePanel, SceneSwitcher& switcher) {
    auto& starter = safePanel.AddComponent<RunStarter>(RunStarter::Settings{&switcher});
    eng::Button& button = AddTranslatedButton(safePanel, "StartRunButton", "Play", ButtonPlace);
    button.OnClick.Add(&starter, &RunStarter::StartRun);
    // Enter, Space or the pad's A start the run, as a tap on the button does.
    button.GetGameObject().AddComponent<eng::ButtonShortcut>(eng::ButtonShortcut::Settings{eng::Action::Confirm});
}

}  // namespace game
