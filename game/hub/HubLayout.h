#pragma once
#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Math.h"

namespace game {

class ArenaLayout;
class LevelPalette;

// The hub's room as designer data: its floor and look, where the characters' figures stand (in the
// characters database's order), the contraband shop's item points, and the way into a run on the
// room's first exit point. Cells count from the room's lower left floor cell.
class HubLayout {
public:
    static constexpr const char* DefaultAsset = "hub/Hub";
    static const HubLayout& Default();

    const ArenaLayout* Room = nullptr;
    const LevelPalette* Palette = nullptr;
    std::vector<eng::Vector2> FigurePoints;
    std::vector<eng::Vector2> ItemsPoints;
    eng::Color ClosedCharacterColor{0.2f, 0.2f, 0.26f, 1};
    std::string BuySound;

    eng::Vector2 Entrance() const;

    static void Read(HubLayout& layout, const eng::AssetReader& reader);
};

}  // namespace game
