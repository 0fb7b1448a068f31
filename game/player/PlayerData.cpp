#include "game/player/PlayerData.h"
#include "game/skills/ActiveAbility.h"
#include "game/skills/Bonus.h"

namespace game {

void PlayerData::SetPlayerData(const PlayerData& source) {
    // Copying onto itself would clear the very lists the loops below read.
    if (&source == this) return;
    SkinName = source.SkinName;
    CurrentHP = source.CurrentHP;
    MaxHP = source.MaxHP;
    Coins = source.Coins;
    Ability = source.Ability;
    ActiveBonuses.clear();
    Weapons.clear();
    for (WeaponLoot* record : source.Weapons) {
        // Refills the shared record itself, so the source character's weapon is full as well.
        record->SetBullets(record->MaxBullets());
        Weapons.push_back(record);
    }
    for (Bonus* bonus : source.ActiveBonuses) ActiveBonuses.push_back(bonus);
}

void PlayerData::SetPlayerData(int hp, int maxHp, int coins, const std::vector<WeaponLoot*>& weapons) {
    CurrentHP = hp;
    MaxHP = maxHp;
    Coins = coins;
    Weapons = weapons;
}

void PlayerData::ResetData() {
    CurrentHP = 10;
    MaxHP = 10;
    Coins = 0;
    // Refilled before the list is cleared, as the records outlive it and would keep their spent
    // bullets.
    for (WeaponLoot* record : Weapons) record->SetBullets(record->MaxBullets());
    Weapons.clear();
    ActiveBonuses.clear();
}

void PlayerData::Read(PlayerData& d, const eng::AssetReader& r) {
    // Without its hit points a player would be dead on arrival, and a character says which guns it
    // starts with (the list may be empty); the rest has values of its own.
    d.SkinName = r.String("SkinName", "Miner");
    d.SkinDescription = r.String("SkinDescription", "Description");
    d.CostInShop = r.Int("CostInShop", eng::Bounds<int>::AtLeast(0), d.CostInShop);
    d.Opened = r.Bool("Opened", false);
    d.MaxHP = r.Int("MaxHP", eng::Bounds<int>::AtLeast(1));
    d.CurrentHP = r.Int("CurrentHP", eng::Bounds<int>::Within(1, d.MaxHP));
    d.Coins = r.Int("Coins", eng::Bounds<int>::AtLeast(0), d.Coins);
    d.Weapons = r.AssetArray<WeaponLoot>("Weapons", true);
    d.ActiveBonuses = r.AssetArray<Bonus>("ActiveBonuses");
    d.CharacterTransitionSprite = r.String("CharacterTransitionSprite", "");
    d.Ability = r.OptionalAsset<ActiveAbility>("Ability");
}

}  // namespace game
