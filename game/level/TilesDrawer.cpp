/*
 * Gives each wall stone a sprite that fits the walls around it. Init must run first: it turns the
 * palette's sprite names into a table with one sprite per shape, and until then the table holds
 * null pointers. DrawTile then sorts a stone by its distance from the grid's edge and passes all
 * but the outermost ring to CheckNearestTiles, which packs the four neighbours into an index for
 * that table.
 */
#include "game/level/TilesDrawer.h"

#include <string>

#include "engine/camera/CameraRig.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteLibrary.h"
#include "game/frame/LevelPalette.h"
#include "game/level/Stone.h"

namespace game {

namespace {
// Palette fields in shape order: up, down, left, right read as a 4-bit number.
constexpr std::string LevelPalette::*ShapeFields[TilesDrawer::ShapeCount] = {
    &LevelPalette::_single,       &LevelPalette::_rightSingle, &LevelPalette::_leftSingle,
    &LevelPalette::_singleMiddle, &LevelPalette::_singleBottom, &LevelPalette::_bottomCL,
    &LevelPalette::_bottomCR,     &LevelPalette::_bottom,      &LevelPalette::_singleTop,
    &LevelPalette::_topCL,        &LevelPalette::_topCR,       &LevelPalette::_top,
    &LevelPalette::_singleCross,  &LevelPalette::_rightWall,   &LevelPalette::_leftWall,
    &LevelPalette::_empty,
};
// Must keep the order of ShapeFields, as both tables are read with the same index.
constexpr const char* ShapeNames[TilesDrawer::ShapeCount] = {
    "_single",      "_rightSingle", "_leftSingle", "_singleMiddle", "_singleBottom", "_bottomCL",
    "_bottomCR",    "_bottom",      "_singleTop",  "_topCL",        "_topCR",        "_top",
    "_singleCross", "_rightWall",   "_leftWall",   "_empty",
};
constexpr int EmptyShape = 15;
}  // namespace

const char* TilesDrawer::ShapeName(int shapeIndex) {
    return shapeIndex >= 0 && shapeIndex < ShapeCount ? ShapeNames[shapeIndex] : "";
}

void TilesDrawer::Init(const LevelPalette& levelPalette) {
    // Only the address is kept, so the palette must outlive its use through Palette().
    _levelPalette = &levelPalette;
    for (int i = 0; i < ShapeCount; ++i) _sprites[i] = &eng::SpriteLibrary::Get(levelPalette.*ShapeFields[i]);
    GetScene().System<eng::CameraRig>().SetBackground(levelPalette.WallsColor());
}

void TilesDrawer::DrawTile(Stone& stone, Coord position, const MapGrid& map) const {
    const int x = position.tileX, y = position.tileY;
    const int w = map.Width(), h = map.Height();
    // On a grid 10 wide, x = 0 and x = 9 stop here, while x = 1 and x = 8 go on to be made
    // invulnerable below.
    if (x < 1 || x >= w - 1 || y < 1 || y >= h - 1) {
        stone.SetTile(_sprites[EmptyShape], false, true);
        return;
    }
    if (x < 2 || y < 2 || x >= w - 2 || y >= h - 2) stone.SetIsInvulnerable(true);
    CheckNearestTiles(stone, position, map);
}

void TilesDrawer::CheckNearestTiles(Stone& stone, Coord position, const MapGrid& map) const {
    const int x = position.tileX, y = position.tileY;
    // DrawTile has already turned edge cells away; this guards direct callers.
    if (!map.Contains(x, y + 1) || !map.Contains(x, y - 1) || !map.Contains(x - 1, y) || !map.Contains(x + 1, y)) {
        eng::Log::Error("POSITION IS " + std::to_string(x) + " " + std::to_string(y));
        return;
    }
    // Walls above and to the left only give 8 + 2 = 10, the _topCR sprite.
    const bool up = map(x, y + 1) == MapGrid::Wall;
    const bool down = map(x, y - 1) == MapGrid::Wall;
    const bool left = map(x - 1, y) == MapGrid::Wall;
    const bool right = map(x + 1, y) == MapGrid::Wall;
    // The shadow falls on the floor below the stone.
    stone.SetTile(_sprites[ShapeIndex(up, down, left, right)], !down);
}

}  // namespace game
