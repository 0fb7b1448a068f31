#pragma once
#include "game/core/Interactible.h"

namespace game {

class SceneSwitcher;

// The hub's way into a run: the interact button on it starts a new run from level 0 with the
// selected character (only the selected character's player walks the hub to reach it).
class RunEntrance : public Interactible {
public:
    struct Settings {
        game::SceneSwitcher* SceneSwitcher = nullptr;
    };

    explicit RunEntrance(Settings settings) : _settings(settings) {}

    void Interact(PlayerInteractionZone& interactionZone) override;

private:
    Settings _settings;
    bool _started = false;  // a second press before the map opens does nothing
};

}  // namespace game
