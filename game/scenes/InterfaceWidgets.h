#pragma once

#include <string>

namespace eng {
class GameObject;
class OnScreenJoystick;
class Scene;
class Text;
}  // namespace eng

namespace game {

class CreditsFloatingPanel;
class InteractButton;
class InventoryPanel;
class OpenItemPanel;

// A screen canvas and, under it, the panel fitted to the screen's safe area that widgets go on.
eng::GameObject& AddSafeCanvas(eng::Scene& scene, const char* name, int sortingOrder = 10);

// The credits counter that floats up on each change (hidden until then), at the top of `safePanel`.
CreditsFloatingPanel& AddCreditsFloatingPanel(eng::GameObject& safePanel);

// The keyboard key of a button, small in its top left corner (the slots' numbers, E, Q).
eng::Text& AddKeyHint(eng::GameObject& button, const std::string& key);

// The floating movement stick for the mouse and touches: a press that no button takes sets its base
// where it lands, dragging steers (as the movement keys do) and letting go hides it. Add it before the
// buttons, so that they draw over it.
eng::OnScreenJoystick& AddMovementJoystick(eng::GameObject& safePanel);

// The interact button at the bottom right of `safePanel`, hidden until something is in reach.
InteractButton& AddInteractButton(eng::GameObject& safePanel);

// The row of the three weapon slots at the top right of `safePanel`, the pickaxe first; a tap on a slot,
// or its number key on a keyboard, selects its weapon.
// `pickaxeShown` false leaves slot 0 empty until a weapon update fills it.
InventoryPanel& AddInventoryPanel(eng::GameObject& safePanel, bool pickaxeShown = true);

// The banner of a newly unlocked weapon at the bottom of `safePanel`, hidden until it is shown.
OpenItemPanel& AddOpenItemPanel(eng::GameObject& safePanel);

}  // namespace game
