#include "game/level/FloorFill.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/Tilemap.h"
#include "game/frame/LevelPalette.h"

namespace game {

namespace {
// Keeps order and repeats, so a name listed twice is twice as likely to be picked as one listed
// once.
std::vector<const eng::Sprite*> Resolve(const std::vector<std::string>& names) {
    std::vector<const eng::Sprite*> sprites;
    sprites.reserve(names.size());
    for (const auto& name : names) sprites.push_back(&eng::SpriteLibrary::Get(name));
    return sprites;
}
}  // namespace

FloorFill::FloorFill(Settings settings)
    : _floorTileMap(settings.FloorTileMap), _decorationTilePlaceChance(settings.DecorationTilePlaceChance) {}

void FloorFill::Fill(int width, int height, const LevelPalette& palette) {
    // The floor never moves: it is drawn a square of tiles at a time.
    if (auto* map = _floorTileMap.Get()) map->SetStatic(true);
    const auto mainTiles = Resolve(palette._mainFloorTiles);
    auto decorationTiles = Resolve(palette._decorationFloorTiles);
    if (decorationTiles.empty() && _decorationTilePlaceChance > 0) {
        // A palette without decorated tiles gets plain floor there instead of an index error.
        eng::Log::Warning("the level palette has no decorated floor tiles; plain floor is used");
        decorationTiles = mainTiles;
    }
    for (int x = 0; x < width - 1; ++x)
        for (int y = 0; y < height - 1; ++y) {
            if (eng::Random::Value() < _decorationTilePlaceChance) {
                PlaceTile(decorationTiles, x, y);
            } else {
                PlaceTile(mainTiles, x, y);
            }
        }
}

void FloorFill::PlaceTile(const std::vector<const eng::Sprite*>& tiles, int x, int y) {
    // An empty list leaves the cell as it was and takes no second random draw.
    if (tiles.empty()) return;
    // Drawn before the tilemap is looked up, so a missing map uses up the same random numbers as a
    // present one.
    const eng::Sprite* tile = tiles[eng::Random::Range(0, static_cast<int>(tiles.size()))];
    if (auto* map = _floorTileMap.Get()) map->SetTile(x, y, tile);
}

}  // namespace game
