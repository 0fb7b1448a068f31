#include "game/loot/StoreItem.h"

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "game/core/WeaponLoot.h"
#include "game/loot/BaseWeaponLootItem.h"
#include "game/player/Player.h"
#include "game/player/PlayerInteractionZone.h"
#include "game/player/PlayersMoney.h"
#include "game/weapons/WeaponPrefabs.h"

namespace game {

namespace {
// In 64 bits: prices are bounded when read, but a price set in code might not be.
int Discounted(int price) { return static_cast<int>(static_cast<int64_t>(price) * 3 / 4); }
}  // namespace

void StoreItem::InitLikeWeapon(WeaponLoot& loot) {
    _weaponLoot = &loot;
    if (auto* renderer = GetGameObject().GetComponentInChildren<eng::SpriteRenderer>())
        renderer->SetSprite(WeaponTemplateIcon(loot.WeaponPrefab));
}

// Meant to be called once per item: for potions and ammunition the result replaces _cost, so
// discounted calls add up, 100 to 75 to 56. A weapon starts from its record's price each time and
// ignores Settings::Cost.
void StoreItem::SetCost(bool discount) {
    if (discount) _cost = Discounted(_cost);
    if (_settings.ItemType == StoreItemType::Weapon && _weaponLoot)
        _cost = discount ? Discounted(_weaponLoot->CostInShop()) : _weaponLoot->CostInShop();
    if (_settings.CostText) _settings.CostText->SetText(std::to_string(_cost));
}

void StoreItem::OnTriggerEnter2D(eng::Collider2D& other) {
    if (other.GetGameObject().GetComponent<Player>()) ShowCost(true);
}

void StoreItem::OnTriggerExit2D(eng::Collider2D& other) {
    if (other.GetGameObject().GetComponent<Player>()) ShowCost(false);
}

void StoreItem::ShowCost(bool show) {
    if (_settings.CostText) _settings.CostText->GetGameObject().SetActive(show);
}

// Asked before any coin moves. A weapon needs both its record and a pickup template; the other
// kinds depend on what the player can use at this moment.
bool StoreItem::CanDeliver(PlayerInteractionZone& interactionZone) const {
    switch (_settings.ItemType) {
        case StoreItemType::Potion: return interactionZone.CanUsePotion();
        case StoreItemType::Ammo: return interactionZone.CanUseAmmo();
        case StoreItemType::Weapon: return _weaponLoot && _settings.WeaponToSpawn;
    }
    return false;
}

std::string StoreItem::ItemName() const {
    switch (_settings.ItemType) {
        case StoreItemType::Potion: return "potion";
        case StoreItemType::Ammo: return "ammo";
        case StoreItemType::Weapon: return _weaponLoot ? _weaponLoot->WeaponName : "weapon";
    }
    return "item";
}

void StoreItem::Interact(PlayerInteractionZone& interactionZone) {
    // Bought already: the press that follows in the same frame buys nothing more.
    if (_bought) return;
    PlayersMoney* money = interactionZone.GetPlayersMoney();
    if (!money || !CanDeliver(interactionZone)) return;
    if (!money->TryWihdrawMoney(_cost)) return;
    // This can still fail after CanDeliver agreed: a weapon template without a pickup component is
    // noticed only once BuyItem has made the copy.
    if (!BuyItem(interactionZone)) {
        // Nothing could be given after all: the coins go back.
        money->AddMoney(_cost);
        return;
    }
    eng::Log::Info("bought " + ItemName() + " for " + std::to_string(_cost));
}

// Takes no coins itself; Interact does that. Every failure returns before _bought is set, so the
// item stays on the stand and can be tried again.
bool StoreItem::BuyItem(PlayerInteractionZone& playerInteraction) {
    switch (_settings.ItemType) {
        case StoreItemType::Weapon: {
            if (!_weaponLoot || !_settings.WeaponToSpawn) return false;
            eng::GameObject& copy = GetScene().Instantiate(_settings.WeaponToSpawn, GetTransform().Position(), eng::Vector3{});
            auto* pickup = copy.GetComponent<BaseWeaponLootItem>();
            if (!pickup) {
                eng::Log::Error("the store's weapon template \"" + _settings.WeaponToSpawn.Name + "\" is no weapon pickup");
                GetScene().Destroy(copy);
                return false;
            }
            // Not thrown: it lies where the item stood, to be taken with the interact button.
            pickup->Init(*_weaponLoot, _weaponLoot->MaxBullets());
            break;
        }
        case StoreItemType::Ammo:
            if (!playerInteraction.UseAmmo()) return false;
            break;
        case StoreItemType::Potion:
            if (!playerInteraction.UsePotion()) return false;
            break;
    }
    _bought = true;
    // Off at once: the reach and the button let go of it now.
    GetGameObject().SetActive(false);
    // Raised after the item is marked and switched off, so listeners see a finished sale. The
    // merchant's sound is unaffected, as it plays from his own AudioSource.
    ItemBought.Raise();
    return true;
}

}  // namespace game
