#pragma once
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "game/core/WeaponLoot.h"

namespace game {

class ActiveAbility;
class Bonus;

// A playable character, and (as one shared instance) the run data carried from level to level.
class PlayerData {
public:
    std::string SkinName = "Miner";
    std::string SkinDescription = "Description";
    int CostInShop = 100;
    bool Opened = false;
    int CurrentHP = 0;
    int MaxHP = 0;
    int Coins = 0;
    std::vector<WeaponLoot*> Weapons;
    std::vector<Bonus*> ActiveBonuses;
    std::string CharacterTransitionSprite;
    ActiveAbility* Ability = nullptr;

    // The run takes over a character for a new run.
    void SetPlayerData(const PlayerData& source);
    // The level's state written back: hit points, coins and the carried guns' records with their bullets
    // (the records' bullets are set by the caller).
    void SetPlayerData(int hp, int maxHp, int coins, const std::vector<WeaponLoot*>& weapons);
    // The reset at death.
    void ResetData();

    static void Read(PlayerData& data, const eng::AssetReader& reader);
};

}  // namespace game
