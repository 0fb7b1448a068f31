#include "game/ui/InventorySlot.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/weapons/Gun.h"
#include "game/weapons/Weapon.h"

namespace game {

void InventorySlot::Start() { _buttonRect = GetComponent<eng::RectTransform>(); }

void InventorySlot::Select(bool select) {
    // A tap can come before the slot's first frame.
    if (!_buttonRect) _buttonRect = GetComponent<eng::RectTransform>();
    if (!_buttonRect) return;
    // A quick second tap takes over from the running tween instead of fighting it.
    if (auto* running = _scale.Get()) running->Kill();
    // Selecting goes to 1.1 times the size and deselecting back to 1.0, each in 0.1 s.
    _scale = &eng::Tweens::Scale(_buttonRect->GetTransform(), select ? SelectedScale : 1.0f, ScaleTime)
                  .SetEase(eng::Ease::InFlash);
}

void InventorySlot::SetWeapon(Weapon* weapon) {
    _weapon = weapon;
    if (auto* icon = _settings.ItemIcon) {
        icon->SetSprite(weapon ? weapon->Icon() : nullptr);
        icon->GetGameObject().SetActive(weapon && weapon->Icon());
    }
    FollowGun(weapon);
    _isEmpty = false;
}

void InventorySlot::FollowGun(Weapon* weapon) {
    _bulletsLeftChanged.Remove();
    if (!_settings.ShotCostText) return;
    // Only ranged weapons count bullets; a melee weapon's gun holds none ("0/0" would be no news).
    Gun* gun = weapon && weapon->WeaponType() == WeaponType::Range ? weapon->GetGun() : nullptr;
    if (!gun) {
        _settings.ShotCostText->SetText("");
        return;
    }
    _bulletsLeftChanged = gun->BulletsLeftChanged.Add(this, &InventorySlot::UpdateBulletsText);
    UpdateBulletsText(gun->BulletsLeft(), gun->MaxBullets());
}

void InventorySlot::UpdateBulletsText(int bulletsLeft, int maxBullets) {
    if (_settings.ShotCostText)
        _settings.ShotCostText->SetText(std::to_string(bulletsLeft) + "/" + std::to_string(maxBullets));
}

}  // namespace game
