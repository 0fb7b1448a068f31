#include "game/ui/InventoryKeys.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"

namespace game {

void InventoryKeys::OnEnable() { _keyPressed = eng::Input::KeyPressed().Add(this, &InventoryKeys::OnKeyPressed); }

void InventoryKeys::OnDisable() { _keyPressed.Remove(); }

void InventoryKeys::OnKeyPressed(eng::Key key) {
    // The pause panel covers the slots: a paused game takes no taps on them, nor keys.
    if (eng::Time::TimeScale() == 0) return;
    int slot = static_cast<int>(key) - static_cast<int>(eng::Key::Alpha1);
    if (slot < 0 || slot >= static_cast<int>(_settings.SlotButtons.size())) return;
    if (eng::Button* button = _settings.SlotButtons[slot]) button->Click();
}

}  // namespace game
