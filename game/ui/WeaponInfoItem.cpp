#include "game/ui/WeaponInfoItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/PausePanel.h"
#include "game/weapons/Weapon.h"

namespace game {

WeaponInfoItem::WeaponInfoItem(Settings settings)
    : _pausePanel(settings.PausePanel), _weaponIcon(settings.WeaponIcon), _button(settings.Button) {}

void WeaponInfoItem::Awake() {
    if (!_pausePanel) _pausePanel = GetGameObject().GetComponentInParent<PausePanel>();
    // Empty, it takes no press, so that the keys' focus passes over it.
    if (auto* button = _button.Get(); button && !_weapon) button->SetInteractable(false);
}

void WeaponInfoItem::OnEnable() {
    if (auto* button = _button.Get(); button && !_click.Connected()) _click = button->OnClick.Add(this, &WeaponInfoItem::Click);
}

void WeaponInfoItem::OnDisable() { _click.Remove(); }

void WeaponInfoItem::Init(Weapon& weapon) {
    _weapon = &weapon;
    if (auto* button = _button.Get()) button->SetInteractable(true);
    if (auto* icon = _weaponIcon.Get()) {
        icon->SetSprite(weapon.Icon());
        icon->SetColor(eng::Color::White());
    }
}

void WeaponInfoItem::Click() {
    if (Weapon* weapon = _weapon.Get(); weapon && _pausePanel) _pausePanel->ShowWeaponDescriptionPanel(*weapon);
}

}  // namespace game
