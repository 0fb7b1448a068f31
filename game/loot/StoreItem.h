#pragma once
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Prefab.h"
#include "game/core/Interactible.h"
#include "game/loot/StoreItemType.h"

namespace eng {
class Collider2D;
class Text;
}  // namespace eng

namespace game {

class WeaponLoot;

// One item on a merchant's stand: a potion, ammunition or a weapon, at a price fixed when the shop is
// stocked. Using it pays the price in run coins and applies the item at once; a bought item is gone.
// Nothing is sold that cannot be used now (a potion at full hit points, ammunition with the pickaxe
// selected or a full gun): such a use keeps coins and item. The price shows while the player stands
// at the item. Logged: "bought <potion|ammo|weapon name> for <price>".
class StoreItem : public Interactible {
public:
    struct Settings {
        StoreItemType ItemType = StoreItemType::Potion;
        eng::Prefab WeaponToSpawn;  // a weapon pickup template, for weapon items
        int Cost = 0;               // coins, before the discount
        eng::Text* CostText = nullptr;
    };

    explicit StoreItem(Settings settings) : _settings(std::move(settings)), _cost(_settings.Cost) {}

    // Raised after a purchase.
    eng::Event<> ItemBought;

    StoreItemType ItemType() const { return _settings.ItemType; }
    int Cost() const { return _cost; }
    WeaponLoot* OfferedWeapon() const { return _weaponLoot; }

    // The weapon a weapon item sells; its icon goes on the first sprite of the item.
    void InitLikeWeapon(WeaponLoot& loot);
    // Fixes the price: three quarters of it, the fraction dropped, with the discount.
    void SetCost(bool discount);
    void Interact(PlayerInteractionZone& interactionZone) override;
    // Applies the paid item; false when it could not be applied.
    bool BuyItem(PlayerInteractionZone& playerInteraction);

protected:
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;

private:
    // Whether the item can be delivered to this player now, so that no coin is taken for nothing.
    bool CanDeliver(PlayerInteractionZone& interactionZone) const;
    std::string ItemName() const;
    void ShowCost(bool show);

    Settings _settings;
    int _cost = 0;
    WeaponLoot* _weaponLoot = nullptr;  // records live for the whole program
    bool _bought = false;
};

}  // namespace game
