/*
 * Builds a room from its layout at scene start. Grid turns the layout into a bordered map of wall
 * and floor, and that one map sizes the floor fill and the pathfinder and decides the wall tiles.
 * WallBoxes derives the colliders' boxes from the same border, so both must change together.
 */
#include "game/level/Arena.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/nav/Pathfinder.h"
#include "engine/render/Tilemap.h"
#include "game/level/ArenaLayout.h"
#include "game/level/FloorFill.h"
#include "game/level/TilesDrawer.h"

namespace game {

MapGrid Arena::Grid(const ArenaLayout& layout) {
    // Starts as solid wall and carves the floor out: a 3 by 3 layout gives a 7 by 7 grid with
    // floor at 2 to 4 on each axis.
    MapGrid grid(layout.Width + 2 * Border, layout.Height + 2 * Border, MapGrid::Wall);
    for (int x = 0; x < layout.Width; ++x)
        for (int y = 0; y < layout.Height; ++y) grid(x + Border, y + Border) = MapGrid::Floor;
    return grid;
}

std::vector<Arena::WallBox> Arena::WallBoxes(const ArenaLayout& layout) {
    // Cell (x, y) covers [x - 0.5, x + 0.5] on each axis.
    const float width = static_cast<float>(layout.Width + 2 * Border);
    const float height = static_cast<float>(layout.Height + 2 * Border);
    const float ring = static_cast<float>(Border);
    const float middleX = (width - 1) / 2, middleY = (height - 1) / 2;
    // For a floor 10 cells wide the width is 14, so low is 0.5 and highX is 12.5: the left box
    // spans -0.5 to 1.5, cells 0 and 1. The boxes overlap in the corners.
    const float low = (ring - 1) / 2, highX = width - 1 - low, highY = height - 1 - low;
    return {
        {{low, middleY}, {ring, height}},
        {{highX, middleY}, {ring, height}},
        {{middleX, low}, {width, ring}},
        {{middleX, highY}, {width, ring}},
    };
}

void Arena::Start() {
    if (!_settings.Layout) {
        eng::Log::Error("the room \"" + GetGameObject().Name + "\" has no layout; nothing is drawn");
        return;
    }
    const MapGrid grid = Grid(*_settings.Layout);
    if (_settings.Palette) {
        // The drawer gets its palette before DrawWalls asks it for sprites.
        if (_settings.Drawer) _settings.Drawer->Init(*_settings.Palette);
        if (_settings.Floor) _settings.Floor->Fill(grid.Width(), grid.Height(), *_settings.Palette);
        DrawWalls(grid);
    } else {
        eng::Log::Error("the room \"" + GetGameObject().Name + "\" has no level look; it stays undrawn");
    }
    // Outside the palette check, so path-finding is set up even for a room that stays undrawn.
    if (auto* pathfinder = _settings.Pathfinder) {
        pathfinder->Configure(grid.Width(), grid.Height(), {0, 0}, 1);
        pathfinder->Scan();
    }
}

void Arena::DrawWalls(const MapGrid& grid) const {
    if (!_settings.Walls || !_settings.Drawer) return;
    // Beyond the grid is rock as well.
    auto wall = [&grid](int x, int y) { return !grid.Contains(x, y) || grid(x, y) == MapGrid::Wall; };
    for (int x = 0; x < grid.Width(); ++x)
        for (int y = 0; y < grid.Height(); ++y) {
            if (!wall(x, y)) continue;
            // Neighbours go in the order up, down, left, right. Corner cell (0, 0) counts as wall
            // on all four sides, two of them beyond the grid.
            int shape = TilesDrawer::ShapeIndex(wall(x, y + 1), wall(x, y - 1), wall(x - 1, y), wall(x + 1, y));
            _settings.Walls->SetTile(x, y, _settings.Drawer->ShapeSprite(shape));
        }
}

}  // namespace game
