#pragma once

namespace eng {
class GameObject;
}

namespace game {

class SceneSwitcher;

// Stand-ins that make a run playable from the first start until the tutorial and the hub's panels
// exist, on a scene's safe panel: the tutorial's continue button (the stand-in also leads on by
// itself), and the hub's start-run button.
void AddTutorialStandIn(eng::GameObject& safePanel, SceneSwitcher& switcher);
void AddStartRunButton(eng::GameObject& safePanel, SceneSwitcher& switcher);

}  // namespace game
