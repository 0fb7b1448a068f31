#pragma once

namespace eng {
class GameObject;
}

namespace game {

class SceneSwitcher;

// A stand-in that makes a run playable until the hub's panels exist, on a scene's safe panel: the
// hub's start-run button.
void AddStartRunButton(eng::GameObject& safePanel, SceneSwitcher& switcher);

}  // namespace game
