#pragma once
#include "game/level/LevelExit.h"

namespace game {

class LevelsConfig;
class SceneSwitcher;

// The exit of a boss level, switched on when the boss dies and used with the interact button: on to
// the map of levels, or, for the exit marked as the last, to the final scene.
class BossTransition : public LevelExit {
public:
    struct Settings {
        LevelsConfig* Levels = nullptr;
        game::SceneSwitcher* SceneSwitcher = nullptr;
        bool SwitchToEndScreen = false;
    };

    BossTransition() = default;
    explicit BossTransition(Settings settings) : _settings(settings) {}

    bool SwitchesToEndScreen() const { return _settings.SwitchToEndScreen; }

    void Interact(PlayerInteractionZone& interactionZone) override;

protected:
    void OnEnable() override;

private:
    Settings _settings;
};

}  // namespace game
