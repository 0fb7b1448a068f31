#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
// Complete type for the injection of Construct.
#include "game/player/Inventory.h"

namespace game {

class InventorySlot;
class Weapon;

// The row of weapon buttons in a level, one per inventory slot. A tap on a slot selects its weapon in
// the inventory and enlarges the slot; a moment after the level starts, slot 1 is selected on its own
// (nothing is, when the player carries no weapon there).
class InventoryPanel : public eng::Component {
public:
    // Every creation step of the scene, the player's taking of its carried weapons included, has run.
    static constexpr float StartSelectionDelay = 0.25f;
    static constexpr int StartSlot = 1;

    struct Settings {
        std::vector<InventorySlot*> Slots;  // index = inventory slot
    };

    explicit InventoryPanel(Settings settings) : _settings(std::move(settings)) {}

    // A scene without a player's inventory keeps the slots as they are and selects nothing.
    void Construct(Inventory* inventory);

    // The slot buttons' action. The slot already selected, or one the inventory refuses, changes nothing.
    void SelectItem(int buttonIndex);
    void UpdateWeaponSlot(int index, Weapon* weapon);

    int SelectedItemIndex() const { return _selectedItemIndex; }
    const std::vector<InventorySlot*>& Slots() const { return _settings.Slots; }

protected:
    void Start() override;
    void OnDisable() override;

private:
    eng::Routine SelectStartSlot();

    Settings _settings;
    Inventory* _inventory = nullptr;  // a scene service: outlives the panel
    int _selectedItemIndex = -1;
    eng::Connection _weaponUpdated;
};

}  // namespace game
