#pragma once

namespace eng {
class Scene;
}

namespace game {

class SceneSwitcher;

// Stand-ins that make a run playable from the first start until the tutorial and the hub's panels
// exist: the tutorial's continue button (it also leads on by itself), and the hub's start-run button.
void AddTutorialStandIn(eng::Scene& scene, SceneSwitcher& switcher);
void AddStartRunButton(eng::Scene& scene, SceneSwitcher& switcher);

}  // namespace game
