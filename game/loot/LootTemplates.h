#pragma once

#include "game/loot/LootItem.h"

namespace eng {
class GameObject;
}

namespace game {

// Templates of the pickups, by name.
namespace LootTemplates {
constexpr const char* LootItem = "LootItem";
// Above the floor and the stones, under the player.
constexpr int LootOrder = 15;
// The pickup's own reach, and how near the player must come for a coin to fly to it.
constexpr float PickupRadius = 0.25f;
constexpr float MagnetRadius = 2.5f;

void Register();
}  // namespace LootTemplates

// The pickup: an icon, a body with a small trigger on the loot layer, and a switched-off magnet zone
// as a child. `tuning` gives the bounce and the magnet's pull; its icons and magnet are the template's.
void BuildLootItem(eng::GameObject& root, LootItem::Settings tuning = {});

}  // namespace game
