#pragma once

namespace game {

// What a hit carries besides its damage.
enum class DamageType : int { None = 0, Fire = 1, Ice = 2 };

}  // namespace game
