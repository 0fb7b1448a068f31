#include "game/ui/WeaponDescriptionPanel.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/loc/LocalizedText.h"
#include "engine/ui/Text.h"
#include "game/core/WeaponLoot.h"
#include "game/weapons/Weapon.h"

namespace game {

WeaponDescriptionPanel::WeaponDescriptionPanel(Settings settings)
    : _weaponName(settings.WeaponName),
      _weaponDescription(settings.WeaponDescription),
      _damageText(settings.DamageText),
      _shootingSpeedText(settings.ShootingSpeedText) {}

std::string WeaponDescriptionPanel::FormatSeconds(float seconds) {
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, seconds);
    return error == std::errc() ? std::string(buffer, end) : std::string("?");
}

void WeaponDescriptionPanel::ShowWeaponInfo(const Weapon& weapon) {
    if (auto* damage = _damageText.Get()) damage->SetText(std::to_string(weapon.Damage()));
    if (auto* interval = _shootingSpeedText.Get()) interval->SetText(FormatSeconds(weapon.AttackSpeed()));
    const WeaponLoot* loot = weapon.Loot();
    if (!loot) eng::Log::Error("weapon " + weapon.Name() + " has no record; the pause panel shows no name for it");
    const std::string stem = loot ? loot->WeaponName : std::string();
    if (auto* name = _weaponName.Get()) name->SetKey(stem.empty() ? "" : stem + "Name");
    if (auto* description = _weaponDescription.Get()) description->SetKey(stem.empty() ? "" : stem + "Description");
}

}  // namespace game
