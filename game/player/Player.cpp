#include "game/player/Player.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/WeaponLoot.h"
#include "game/enemies/EnemiesCounter.h"
#include "game/player/HolePointer.h"
#include "game/player/Inventory.h"
#include "game/player/PlayerDataManager.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayersMoney.h"
#include "game/skills/Bonus.h"
#include "game/skills/PlayerSkills.h"
#include "game/weapons/Gun.h"
#include "game/weapons/Weapon.h"

namespace game {

Player::Player(Settings settings)
    : _loadWeapons(settings.LoadWeapons), _playerData(settings.RunData), _holePointer(settings.ExitPointer) {}

void Player::Construct(Inventory& inventory, PlayerHealth& health, PlayerSkills* playerSkills,
                       PlayersMoney& playersMoney, PlayerWeaponHolder* weaponHolder,
                       EnemiesCounter* enemiesCounter) {
    _inventory = &inventory;
    _health = &health;
    _playerSkills = playerSkills;
    _playersMoney = &playersMoney;
    _weaponHolder = weaponHolder;
    if (enemiesCounter) _holeSpawn = enemiesCounter->HoleSpawn.Add(this, &Player::OnHoleSpawn);
}

void Player::OnDestroy() { _holeSpawn.Remove(); }

game::PlayerData* Player::RunData() const {
    if (PlayerDataManager* manager = PlayerDataManager::Instance(); manager && manager->PlayerData)
        return manager->PlayerData;
    return _playerData;
}

void Player::Start() {
    if (!_loadWeapons) return;
    game::PlayerData* data = RunData();
    if (!data) {
        eng::Log::Error("the player has no run data to start from");
        return;
    }
    // The guns fill slots 1 on in their saved order.
    for (WeaponLoot* record : data->Weapons)
        if (record) _inventory->TakeWeapon(record->WeaponPrefab, record->Bullets());
    // Bonuses chosen once were applied when chosen; the others are re-applied every level.
    for (Bonus* bonus : data->ActiveBonuses)
        if (bonus && !bonus->ApplyOnce() && _playerSkills) _playerSkills->Invoke(bonus->SkillName(), 0);
    _health->SetMaxHp(data->MaxHP);
    _health->SetHP(data->CurrentHP);
    // The money panel reads it a moment after the start; no event here.
    _playersMoney->SetMoney(data->Coins);
}

void Player::SavePlayerStats() {
    game::PlayerData* data = RunData();
    if (!data) {
        eng::Log::Error("the player has no run data to save into");
        return;
    }
    // Slot 0, the pickaxe, is never carried. Records are shared, so a record held twice keeps the
    // bullets of the later slot.
    std::vector<WeaponLoot*> carried;
    const auto& weapons = _inventory->Weapons();
    for (size_t i = 1; i < weapons.size(); ++i) {
        Weapon* weapon = weapons[i];
        WeaponLoot* record = weapon ? weapon->Loot() : nullptr;
        if (!record) {
            eng::Log::Error("a carried weapon has no record; it is not saved");
            continue;
        }
        if (Gun* gun = weapon->GetGun()) record->SetBullets(gun->BulletsLeft());  // clamps to 0..max
        carried.push_back(record);
    }
    data->SetPlayerData(_health->HP(), _health->MaxHp(), _playersMoney->Money(), carried);
}

void Player::OnHoleSpawn() {
    if (_holePointer) _holePointer->GetGameObject().SetActive(true);
}

}  // namespace game
