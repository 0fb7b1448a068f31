#pragma once

namespace game {

enum class LootType : int { Heal = 0, Ammo = 1, Money = 2, Credits = 3 };

}  // namespace game
