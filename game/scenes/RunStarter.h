#pragma once
#include <string>

#include "engine/core/Component.h"
#include "game/scenes/StartOptions.h"

namespace game {

class SceneSwitcher;

// The hub's provisional start of a run, until the character selection panel exists: without a
// chosen character it chooses the starting one, then starts a new run from level 0.
class RunStarter : public eng::Component {
public:
    struct Settings {
        game::SceneSwitcher* SceneSwitcher = nullptr;
        std::string StartingCharacter = StartOptions::DefaultCharacter;
    };

    explicit RunStarter(Settings settings) : _settings(std::move(settings)) {}

    // The button's action; a second press before the map opens does nothing.
    void StartRun();

private:
    Settings _settings;
    bool _started = false;
};

}  // namespace game
