#include "game/ui/PauseButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/ui/PausePanel.h"

namespace game {

PauseButton::PauseButton(Settings settings) : _pausePanel(settings.PausePanel), _button(settings.Button) {}

namespace {
bool Shown(const eng::Component* panel) { return panel && panel->GetGameObject().ActiveInHierarchy(); }
}  // namespace

void PauseButton::Construct(DeathPanel* deathPanel, SkillsPanel* skillsPanel) {
    _deathPanel = deathPanel;
    _skillsPanel = skillsPanel;
}

void PauseButton::OnEnable() {
    if (auto* button = _button.Get(); button && !_click.Connected()) _click = button->OnClick.Add(this, &PauseButton::Pause);
    _actionPressed = eng::Input::ActionPressed().Add(this, &PauseButton::OnAction);
}

void PauseButton::OnDisable() {
    _click.Remove();
    _actionPressed.Remove();
}

bool PauseButton::PanelOpen() const { return Shown(_pausePanel.Get()); }

bool PauseButton::CanPause() const {
    if (!_pausePanel || PanelOpen()) return false;
    if (Shown(_deathPanel) || Shown(_skillsPanel)) return false;
    // Something else holds the game stopped: its own panel is in charge of giving the time back.
    return eng::Time::TimeScale() != 0;
}

void PauseButton::Pause() {
    if (CanPause()) _pausePanel->GetGameObject().SetActive(true);
}

void PauseButton::OnAction(eng::Action action) {
    if (action != eng::Action::Pause) return;
    if (PanelOpen()) {
        _pausePanel->Resume();
    } else {
        Pause();
    }
}

}  // namespace game
