#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/player/Inventory.h"
#include "game/player/PlayerData.h"
#include "game/player/PlayerHealth.h"
#include "game/player/PlayerWeaponHolder.h"
#include "game/player/PlayersMoney.h"

namespace game {

class EnemiesCounter;
class HolePointer;
class Inventory;
class PlayerHealth;
class PlayerSkills;
class PlayerWeaponHolder;
class PlayersMoney;

// The root of the player object in a level: takes over the run data when the level starts (guns with
// their bullets, repeatable bonuses, hit points, coins) and writes it back at every level exit.
class Player : public eng::Component {
public:
    struct Settings {
        bool LoadWeapons = true;           // load the run data at level start
        PlayerData* RunData = nullptr;     // the run data asset
        game::HolePointer* ExitPointer = nullptr;  // the arrow to the exit, inactive until it appears
    };

    Player() = default;
    explicit Player(Settings settings);

    void Construct(Inventory& inventory, PlayerHealth& health, PlayerSkills* playerSkills,
                   PlayersMoney& playersMoney, PlayerWeaponHolder* weaponHolder, EnemiesCounter* enemiesCounter);

    const game::PlayerData* PlayerData() const { return _playerData; }
    PlayerSkills* GetPlayerSkills() const { return _playerSkills; }

    // Hit points, coins and the carried guns (slot 1 on) with their bullets back into the run data.
    void SavePlayerStats();
    // The exit has appeared: from now on the arrow points at it.
    void OnHoleSpawn();
    // The run data the level loads from, saves to and the death resets: the manager's, else the
    // scene's own link when the level was started without one.
    game::PlayerData* RunData() const;

protected:
    // After every injection and enable of the scene, so the services' listeners hear the values.
    void Start() override;
    void OnDestroy() override;

private:
    bool _loadWeapons = true;
    game::PlayerData* _playerData = nullptr;
    HolePointer* _holePointer = nullptr;
    Inventory* _inventory = nullptr;
    PlayerHealth* _health = nullptr;
    PlayerSkills* _playerSkills = nullptr;
    PlayersMoney* _playersMoney = nullptr;
    PlayerWeaponHolder* _weaponHolder = nullptr;
    eng::Connection _holeSpawn;
};

}  // namespace game
