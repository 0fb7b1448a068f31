#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/player/Inventory.h"
#include "game/player/PlayerWeaponHolder.h"
#include "game/player/PlayersMoney.h"

namespace eng {
class AudioClip;
class AudioSource;
class Collider2D;
}  // namespace eng

namespace game {

class EnemiesCounter;
class Gun;
class InteractButton;
class Interactible;
class LootItem;
class MapGenerator;
class PlayerHealth;

// The player's reach, a trigger area around the character. A usable object that comes in reach is
// offered on the interact button; a pickup that touches it is taken when the player can use it and
// left on the ground otherwise. Usable objects reach the inventory and the money through it.
// Every pickup taken is logged as "took <kind> <amount>" (kinds: heal, ammo, money, credits).
// What is in reach is asked again whether it can be used whenever the level changes under it (a
// stone breaks, the count of enemies changes), so a secret entrance dug out beside the player, or
// cleared of its enemies, is offered at once.
class PlayerInteractionZone : public eng::Component {
public:
    struct Settings {
        const eng::AudioClip* TakeAmmoSound = nullptr;
        const eng::AudioClip* HealSound = nullptr;
        const eng::AudioClip* TakeCreditsSound = nullptr;
        std::vector<const eng::AudioClip*> TakeMoneyAudio;  // one drawn per coin; none plays nothing
    };

    PlayerInteractionZone() : PlayerInteractionZone(Settings{}) {}
    explicit PlayerInteractionZone(Settings settings) : _settings(std::move(settings)) {}

    // Any of them may be missing (a scene without an interface): what needs it is then refused.
    void Construct(InteractButton* interactButton, Inventory* weaponsInventory, PlayerWeaponHolder* weaponHolder,
                   PlayersMoney* playersMoney, EnemiesCounter* enemiesCounter = nullptr, MapGenerator* map = nullptr);

    // Asks every usable object in reach again: one that can be used now is offered when nothing is,
    // and the one on the button is taken off it when it no longer can be.
    void ReconsiderInReach();

    // True when the item was used; the caller then returns it to its pool.
    bool TakeLootItem(LootItem& lootItem);
    // One hit point (plus the heal bonus), unless the player is at full hit points.
    bool UsePotion();
    // Half the selected gun's maximum, unless the pickaxe is selected or nothing would be added.
    bool UseAmmo();
    // Whether UsePotion and UseAmmo would give anything now (the merchant asks before it takes coins).
    bool CanUsePotion();
    bool CanUseAmmo() const;

    Inventory* GetInventory() const { return _weaponsInventory; }
    PlayersMoney* GetPlayersMoney() const { return _playersMoney; }
    PlayerWeaponHolder* WeaponHolder() const { return _weaponHolder; }
    // The object the interact button uses, or null.
    Interactible* CurrentInteractible() const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;

private:
    void Offer(Interactible* interactible);
    void Withdraw();
    // A level change is looked at on the next frame, once what it destroyed (a mined stone) is gone.
    void OnLevelChanged();
    eng::Routine ReconsiderNextFrame();
    void PlayOneShot(const eng::AudioClip* clip);
    PlayerHealth* Health();
    // The selected gun that a box of ammunition would fill, or null.
    Gun* GunToRefill() const;

    Settings _settings;
    InteractButton* _interactButton = nullptr;  // scene services outlive the zone
    Inventory* _weaponsInventory = nullptr;
    PlayerWeaponHolder* _weaponHolder = nullptr;
    PlayersMoney* _playersMoney = nullptr;
    EnemiesCounter* _enemiesCounter = nullptr;
    MapGenerator* _map = nullptr;
    eng::Connection _enemiesChanged;
    eng::Connection _mapChanged;
    bool _reconsidering = false;
    eng::Ref<PlayerHealth> _health;
    eng::Ref<eng::AudioSource> _audioSource;
    eng::Ref<Interactible> _currentInteractible;
    // The usable objects in reach, oldest first, whether they could be used when they came or not:
    // when the current one leaves, the newest one still in reach that can be used takes its place.
    std::vector<eng::Ref<Interactible>> _inReach;
};

}  // namespace game
