#pragma once
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Math.h"

namespace game {

// A hand-made room as designer data (shops, boss arenas, secret rooms): the floor's size in cells,
// the player's start cell and the cells where the exit may stand, all counted from the floor's
// lower left cell.
class ArenaLayout {
public:
    int Width = 15;
    int Height = 15;
    eng::Vector2 PlayerStart{};
    // At least one; a shop or boss exit stands on the first, a secret room draws among them all.
    std::vector<eng::Vector2> ExitPoints;

    bool Contains(eng::Vector2 cell) const {
        return cell.x >= 0 && cell.y >= 0 && cell.x <= Width - 1 && cell.y <= Height - 1;
    }

    static void Read(ArenaLayout& layout, const eng::AssetReader& reader);
};

}  // namespace game
