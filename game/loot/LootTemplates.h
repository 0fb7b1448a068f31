#pragma once

#include "game/loot/LootItem.h"

namespace eng {
class GameObject;
class Scene;
}

namespace game {

class WeaponLoot;

// Templates of the pickups, by name.
namespace LootTemplates {
constexpr const char* LootItem = "LootItem";
constexpr const char* WeaponLootItem = "WeaponLootItem";
constexpr const char* Chest = "Chest";
// Above the floor and the stones, under the player.
constexpr int LootOrder = 15;
// The pickup's own reach, and how near the player must come for a coin to fly to it.
constexpr float PickupRadius = 0.25f;
constexpr float MagnetRadius = 2.5f;
// A weapon on the floor is offered on the interact button within this reach.
constexpr float WeaponPickupRadius = 0.35f;
// The chest opens when the player's reach touches this box.
constexpr float ChestWidth = 0.9f;
constexpr float ChestHeight = 0.6f;

void Register();
}  // namespace LootTemplates

// The pickup: an icon, a body with a small trigger on the loot layer, and a switched-off magnet zone
// as a child. `tuning` gives the bounce and the magnet's pull; its icons and magnet are the template's.
void BuildLootItem(eng::GameObject& root, LootItem::Settings tuning = {});

// A weapon pickup: the weapon's icon (set when it is given its weapon) and a body with a trigger on the
// layer of usable objects.
void BuildWeaponLootItem(eng::GameObject& root);
// A chest holding a weapon of the shipped database, which throws it out as a weapon pickup.
void BuildChest(eng::GameObject& root);

// Makes a weapon pickup of `loot` with `bullets` at `from` and throws it `distance` away: the inventory's
// drop of a swapped-out weapon. Logged as "weapon dropped <name>".
void DropWeaponPickup(eng::Scene& scene, WeaponLoot& loot, int bullets, eng::Vector2 from, float distance);

}  // namespace game
