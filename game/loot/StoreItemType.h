#pragma once

namespace game {

// What a merchant's store item sells.
enum class StoreItemType : int { Potion = 0, Ammo = 1, Weapon = 2 };

}  // namespace game
