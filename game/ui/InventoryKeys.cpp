#include "game/ui/InventoryKeys.h"

#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonRowKeys.h"
#include "game/ui/InventoryPanel.h"

namespace game {

InventoryKeys::InventoryKeys(Settings settings)
    : _slotButtons(settings.SlotButtons.begin(), settings.SlotButtons.end()), _panel(settings.Panel) {}

void InventoryKeys::OnEnable() { _actionPressed = eng::Input::ActionPressed().Add(this, &InventoryKeys::OnAction); }

void InventoryKeys::OnDisable() { _actionPressed.Remove(); }

void InventoryKeys::OnAction(eng::Action action) {
    // The pause panel covers the slots: a paused game takes no taps on them, nor keys.
    if (eng::Time::TimeScale() == 0 || eng::ButtonRowKeys::AnyOpen()) return;
    switch (action) {
        case eng::Action::Slot1: Tap(0); break;
        case eng::Action::Slot2: Tap(1); break;
        case eng::Action::Slot3: Tap(2); break;
        case eng::Action::NextSlot: Step(1); break;
        case eng::Action::PreviousSlot: Step(-1); break;
        default: break;
    }
}

void InventoryKeys::Tap(int slot) {
    if (slot < 0 || slot >= static_cast<int>(_slotButtons.size())) return;
    if (eng::Button* button = _slotButtons[slot].Get()) button->Click();
}

void InventoryKeys::Step(int step) {
    InventoryPanel* panel = _panel.Get();
    const int count = static_cast<int>(_slotButtons.size());
    if (!panel || count == 0) return;
    int from = panel->SelectedItemIndex() < 0 ? 0 : panel->SelectedItemIndex();
    // Round the row to the first slot whose tap the inventory takes (an empty one refuses it).
    for (int i = 1; i < count; ++i) {
        int slot = ((from + step * i) % count + count) % count;
        Tap(slot);
        if (panel->SelectedItemIndex() == slot) return;
    }
}

}  // namespace game
