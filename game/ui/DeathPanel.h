#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
// Complete type for the injection of Construct.
#include "game/player/PlayersMoney.h"

namespace eng {
class Text;
}

namespace game {

class SceneSwitcher;

// The panel the player's death switches on: the credits balance, a count-up of the credits gained
// since the program started, and the buttons for a new run and for the main menu. Logs
// "death panel" each time it opens.
class DeathPanel : public eng::Component {
public:
    static constexpr float CountStepTime = 0.1f;
    static constexpr int CountSteps = 5;

    struct Settings {
        eng::Text* TotalCreditsText = nullptr;
        eng::Text* AddCreditsText = nullptr;  // "(+gain)"
        game::SceneSwitcher* SceneSwitcher = nullptr;
    };

    DeathPanel() : DeathPanel(Settings{}) {}
    explicit DeathPanel(Settings settings) : _settings(settings) {}

    // A scene without a player shows a balance of 0 and counts nothing.
    void Construct(PlayersMoney* money) { _money = money; }

    // The buttons' actions.
    void Restart();
    void ToMainMenu();

    // Counts the gain label up from 0 to `totalCount` in steps of a fifth (one for gains of 1 to 4),
    // one step each 0.1 s; a gain of 0 or less counts nothing.
    eng::Routine ShowAddCredits(int totalCount);

protected:
    void OnEnable() override;

private:
    SceneSwitcher* Switcher() const;

    Settings _settings;  // the labels are the panel's own; the switcher lives as long as the scene
    PlayersMoney* _money = nullptr;
};

}  // namespace game
