#pragma once
#include "engine/core/Component.h"
#include "game/frame/SceneSwitcher.h"

namespace game {

// The start scene's wiring: starts the game once everything of the scene is up.
class GameStarter : public eng::Component {
public:
    explicit GameStarter(SceneSwitcher* switcher) : _switcher(switcher) {}

private:
    void Start() override;
    SceneSwitcher* _switcher;
};

}  // namespace game
