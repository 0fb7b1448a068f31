#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
// Complete, for the injection of Construct.
#include "game/skills/SkillsPanel.h"
#include "game/ui/DeathPanel.h"

namespace eng {
class Button;
}

namespace game {

class PausePanel;

// The level's pause button, and its keys: Escape or P on a keyboard, Start on a gamepad. The button
// and a key open the pause panel; a key while it is open resumes. Nothing pauses over the death panel
// or the skill-card panel, nor while something else holds the game stopped.
class PauseButton : public eng::Component {
public:
    struct Settings {
        game::PausePanel* PausePanel = nullptr;  // the panel it switches on, of the same interface
        eng::Button* Button = nullptr;           // the tap
    };

    PauseButton() : PauseButton(Settings{}) {}
    explicit PauseButton(Settings settings);

    // The panels the pause may not cover; either may be missing.
    void Construct(DeathPanel* deathPanel, SkillsPanel* skillsPanel);

    // The tap: opens the pause panel when it may.
    void Pause();
    bool CanPause() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnAction(eng::Action action);
    bool PanelOpen() const;

    eng::Ref<game::PausePanel> _pausePanel;
    eng::Ref<eng::Button> _button;
    DeathPanel* _deathPanel = nullptr;  // scene services
    SkillsPanel* _skillsPanel = nullptr;
    eng::Connection _click;
    eng::Connection _actionPressed;
};

}  // namespace game
