#pragma once
#include "engine/di/MonoInstaller.h"

namespace game {

class PlayerHealth;
class PlayerInteractionZone;
class PlayerWeaponHolder;
class PlayerMovement;
class PlayerSkills;
class Inventory;
class PlayersMoney;
class BulletModifiers;
class FollowCamera;
class Crosshair;
class ActiveAbilities;

// Binds the player's services, and makes the level's bonus flags.
class PlayerInstaller : public eng::MonoInstaller {
public:
    struct Links {
        PlayerHealth* _player = nullptr;
        PlayerInteractionZone* _resourcesInventory = nullptr;
        PlayerWeaponHolder* _weaponHolder = nullptr;
        PlayerMovement* _playerMovement = nullptr;
        PlayerSkills* _playerSkills = nullptr;
        Inventory* _inventory = nullptr;
        PlayersMoney* _playersMoney = nullptr;
        BulletModifiers* _bulletModifiers = nullptr;
        FollowCamera* _followCamera = nullptr;
        Crosshair* _crosshair = nullptr;
        ActiveAbilities* _activeAbilities = nullptr;
    };
    explicit PlayerInstaller(Links links) : _links(links) {}

    void InstallBindings(eng::Container& container) override;

private:
    Links _links;
};

}  // namespace game
