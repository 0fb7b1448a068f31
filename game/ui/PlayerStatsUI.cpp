#include "game/ui/PlayerStatsUI.h"

#include "game/ui/FillBar.h"

namespace game {

void PlayerStatsUI::Construct(PlayerHealth* player, PlayerWeaponHolder* weaponHolder) {
    // Tied to this component, so they end with it; the sources die with the same scene.
    if (player) player->HpChanged.Add(this, &PlayerStatsUI::UpdateHpBar);
    if (weaponHolder) weaponHolder->BulletsLeftChanged.Add(this, &PlayerStatsUI::UpdateBulletsLeftBar);
}

void PlayerStatsUI::UpdateHpBar(int hp, int maxHp) {
    if (_settings.HpBar) _settings.HpBar->UpdateBar(hp, maxHp);
}

void PlayerStatsUI::UpdateBulletsLeftBar(int bulletsLeft, int maxBullets) {
    if (_settings.BulletsLeftBar) _settings.BulletsLeftBar->UpdateBar(bulletsLeft, maxBullets);
}

}  // namespace game
