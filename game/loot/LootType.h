#pragma once

namespace game {

enum class LootType : int { Heal = 0, Ammo = 1, Money = 2, Credits = 3 };

// The kind as the log names it: "heal", "ammo", "money", "credits".
constexpr const char* LogName(LootType type) {
    switch (type) {
        case LootType::Heal: return "heal";
        case LootType::Ammo: return "ammo";
        case LootType::Money: return "money";
        case LootType::Credits: return "credits";
    }
    return "loot";
}

}  // namespace game
