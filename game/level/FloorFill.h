#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace eng {
class Tilemap;
struct Sprite;
}  // namespace eng

namespace game {

class LevelPalette;

// Lays the floor tiles under the cave: plain tiles, with decorated ones by chance.
class FloorFill : public eng::Component {
public:
    struct Settings {
        eng::Tilemap* FloorTileMap = nullptr;
        float DecorationTilePlaceChance = 0.25f;
    };

    FloorFill() : FloorFill(Settings{}) {}
    explicit FloorFill(Settings settings);

    // Every cell of the bordered grid but its last column and row, x outer, y inner; two draws per
    // cell, the chance first.
    void Fill(int width, int height, const LevelPalette& palette);
    // A random tile of `tiles` at cell (x, y).
    void PlaceTile(const std::vector<const eng::Sprite*>& tiles, int x, int y);

    eng::Tilemap* FloorTileMap() const { return _floorTileMap.Get(); }

private:
    eng::Ref<eng::Tilemap> _floorTileMap;
    float _decorationTilePlaceChance;
};

}  // namespace game
