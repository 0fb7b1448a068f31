#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/player/Inventory.h"
#include "game/player/PlayerWeaponHolder.h"
#include "game/player/PlayersMoney.h"
#include "game/ui/InteractButton.h"

namespace eng {
class AudioClip;
class AudioSource;
class Collider2D;
}  // namespace eng

namespace game {

class Gun;
class Interactible;
class LootItem;
class PlayerHealth;

// The player's reach, a trigger area around the character. A usable object that comes in reach is
// offered on the interact button; a pickup that touches it is taken when the player can use it and
// left on the ground otherwise. Usable objects reach the inventory and the money through it.
// Every pickup taken is logged as "took <kind> <amount>" (kinds: heal, ammo, money, credits).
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
                   PlayersMoney* playersMoney);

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
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;

private:
    void Offer(Interactible* interactible);
    void PlayOneShot(const eng::AudioClip* clip);
    PlayerHealth* Health();
    // The selected gun that a box of ammunition would fill, or null.
    Gun* GunToRefill() const;

    Settings _settings;
    InteractButton* _interactButton = nullptr;  // scene services outlive the zone
    Inventory* _weaponsInventory = nullptr;
    PlayerWeaponHolder* _weaponHolder = nullptr;
    PlayersMoney* _playersMoney = nullptr;
    eng::Ref<PlayerHealth> _health;
    eng::Ref<eng::AudioSource> _audioSource;
    eng::Ref<Interactible> _currentInteractible;
    // The usable objects in reach that were offered, oldest first: when the current one leaves, the
    // newest one still in reach takes its place on the button.
    std::vector<eng::Ref<Interactible>> _inReach;
};

}  // namespace game
