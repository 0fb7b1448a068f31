#pragma once

namespace eng {
class GameObject;
}

namespace game {

class SceneSwitcher;

// The stand-in that makes a run playable from the first start until the tutorial exists, on a scene's
// safe panel: the tutorial's continue button (the stand-in also leads on by itself).
void AddTutorialStandIn(eng::GameObject& safePanel, SceneSwitcher& switcher);

}  // namespace game
