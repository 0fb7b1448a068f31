#pragma once

namespace eng {
class GameObject;
class Scene;
}  // namespace eng

namespace game {

class CreditsFloatingPanel;
class InteractButton;

// A screen canvas and, under it, the panel fitted to the screen's safe area that widgets go on.
eng::GameObject& AddSafeCanvas(eng::Scene& scene, const char* name, int sortingOrder = 10);

// The credits counter that floats up on each change (hidden until then), at the top of `safePanel`.
CreditsFloatingPanel& AddCreditsFloatingPanel(eng::GameObject& safePanel);

// The interact button at the bottom right of `safePanel`, hidden until something is in reach.
InteractButton& AddInteractButton(eng::GameObject& safePanel);

}  // namespace game
