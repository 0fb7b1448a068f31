#include "game/ui/BulletsPanel.h"

#include "engine/ui/Text.h"
#include "game/ui/PanelNumbers.h"
#include "game/weapons/Gun.h"
#include "game/weapons/Weapon.h"

namespace game {

void BulletsPanel::Construct(Inventory* inventory) {
    _inventory = inventory;
    if (_inventory) _inventory->WeaponSelected.Add(this, &BulletsPanel::OnWeaponChange);
}

void BulletsPanel::OnWeaponChange() {
    StopFollowingGun();
    Weapon* weapon = _inventory ? _inventory->CurrentWeapon() : nullptr;
    const bool ranged = weapon && weapon->WeaponType() == WeaponType::Range;
    Gun* gun = _inventory && _inventory->CurrentWeaponIndex() != 0 && ranged ? weapon->GetGun() : nullptr;
    // The pickaxe, or a melee weapon (whose gun holds no bullets), shoots nothing.
    if (!gun) {
        if (_settings.BulletsText) _settings.BulletsText->SetText(NoBulletsText);
        return;
    }
    _currentGun = gun;
    _bulletsLeftChanged = gun->BulletsLeftChanged.Add(this, &BulletsPanel::UpdateBulletsText);
    UpdateBulletsText(gun->BulletsLeft(), gun->MaxBullets());
}

void BulletsPanel::UpdateBulletsText(int bulletsLeft, int maxBullets) {
    if (_settings.BulletsText) _settings.BulletsText->SetText(CurrentOfMax(bulletsLeft, maxBullets));
}

void BulletsPanel::StopFollowingGun() {
    _bulletsLeftChanged.Remove();
    _currentGun.Reset();
}

}  // namespace game
