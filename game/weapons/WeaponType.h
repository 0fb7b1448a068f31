#pragma once

namespace game {

// A weapon's kind; the holders attack by it.
enum class WeaponType : int { Pickaxe = 0, Melee = 1, Range = 2 };

}  // namespace game
