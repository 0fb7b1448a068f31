/*
 * Links the slot buttons and the inventory in both directions: SelectItem sends a choice to the
 * inventory, and WeaponUpdated events bring a slot's weapon back through UpdateWeaponSlot.
 * _selectedItemIndex holds the last accepted choice and begins at -1, so the first choice of a
 * real slot is not taken for a repeat.
 */
#include "game/ui/InventoryPanel.h"

#include "engine/core/Log.h"
#include "game/ui/InventorySlot.h"

namespace game {

void InventoryPanel::Construct(Inventory* inventory) {
    _inventory = inventory;
    // Once, at injection: a panel switched off and on again no longer follows the slots.
    if (_inventory) _weaponUpdated = _inventory->WeaponUpdated.Add(this, &InventoryPanel::UpdateWeaponSlot);
}

void InventoryPanel::OnDisable() { _weaponUpdated.Remove(); }

void InventoryPanel::Start() { StartRoutine(SelectStartSlot()); }

eng::Routine InventoryPanel::SelectStartSlot() {
    co_await eng::WaitForSeconds(StartSelectionDelay);
    SelectItem(StartSlot);
}

void InventoryPanel::SelectItem(int buttonIndex) {
    if (buttonIndex == _selectedItemIndex) return;
    // The inventory answers before anything is drawn: a refusal leaves the highlight and the index
    // alone, so the same slot can be tried again later.
    if (!_inventory || !_inventory->SelectWeapon(buttonIndex)) return;
    // The pass covers the whole row, so the slot chosen before is deselected along with the new
    // selection.
    for (int i = 0; i < static_cast<int>(_settings.Slots.size()); ++i)
        if (InventorySlot* slot = _settings.Slots[i]) slot->Select(i == buttonIndex);
    _selectedItemIndex = buttonIndex;
}

void InventoryPanel::UpdateWeaponSlot(int index, Weapon* weapon) {
    // With three slots the valid indices are 0 to 2; a null entry counts as a missing slot.
    if (index < 0 || index >= static_cast<int>(_settings.Slots.size()) || !_settings.Slots[index]) {
        eng::Log::Error("the inventory panel has no slot " + std::to_string(index) + " to show a weapon in");
        return;
    }
    _settings.Slots[index]->SetWeapon(weapon);
}

}  // namespace game
