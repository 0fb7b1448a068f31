#include "game/ui/WeaponsInfoPanel.h"

#include "game/player/Inventory.h"
#include "game/ui/WeaponInfoItem.h"
#include "game/weapons/Weapon.h"

namespace game {

void WeaponsInfoPanel::Init(const Inventory& inventory) {
    const std::vector<Weapon*>& weapons = inventory.Weapons();
    for (size_t slot = 1; slot < weapons.size(); ++slot) {
        const size_t item = slot - 1;
        if (item >= _weaponInfoItems.size()) break;
        if (weapons[slot] && _weaponInfoItems[item]) _weaponInfoItems[item]->Init(*weapons[slot]);
    }
}

}  // namespace game
