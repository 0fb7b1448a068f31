#pragma once
#include <array>

#include "engine/core/Component.h"
#include "game/level/Coord.h"
#include "game/level/MapGrid.h"

namespace eng {
struct Sprite;
}

namespace game {

class LevelPalette;
class Stone;

// Picks each stone's wall sprite from its four neighbours and makes the two outer rings of the grid
// unbreakable.
class TilesDrawer : public eng::Component {
public:
    // The sixteen shapes, indexed by up * 8 + down * 4 + left * 2 + right (1 = wall).
    static constexpr int ShapeCount = 16;
    static int ShapeIndex(bool up, bool down, bool left, bool right) {
        return (up ? 8 : 0) | (down ? 4 : 0) | (left ? 2 : 0) | (right ? 1 : 0);
    }
    // The palette field a shape uses, e.g. "_singleTop".
    static const char* ShapeName(int shapeIndex);

    // Keeps the palette, resolves its wall sprites (throwing for a name the sprite library lacks) and
    // paints the camera's background in the palette's wall colour.
    void Init(const LevelPalette& levelPalette);

    void DrawTile(Stone& stone, Coord position, const MapGrid& map) const;
    void CheckNearestTiles(Stone& stone, Coord position, const MapGrid& map) const;

    const eng::Sprite* ShapeSprite(int shapeIndex) const { return _sprites[shapeIndex]; }
    const LevelPalette* Palette() const { return _levelPalette; }

private:
    const LevelPalette* _levelPalette = nullptr;
    std::array<const eng::Sprite*, ShapeCount> _sprites{};
};

}  // namespace game
