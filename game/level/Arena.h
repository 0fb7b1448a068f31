#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/level/MapGrid.h"

namespace eng {
class Pathfinder;
class Tilemap;
}  // namespace eng

namespace game {

class ArenaLayout;
class FloorFill;
class LevelPalette;
class TilesDrawer;

// A hand-made room: its floor, walls and path-finding grid, drawn in the level's look when the scene
// starts. Two rings of wall stand round the floor, so floor cell (x, y) of the layout is world point
// (x + Border, y + Border), as a cave's bordered cell is its own world point.
class Arena : public eng::Component {
public:
    static constexpr int Border = 2;

    struct Settings {
        const ArenaLayout* Layout = nullptr;
        const LevelPalette* Palette = nullptr;
        TilesDrawer* Drawer = nullptr;
        FloorFill* Floor = nullptr;
        eng::Tilemap* Walls = nullptr;
        eng::Pathfinder* Pathfinder = nullptr;
    };

    // A solid box of the walls in world units.
    struct WallBox {
        eng::Vector2 Center;
        eng::Vector2 Size;
    };

    explicit Arena(Settings settings) : _settings(settings) {}

    // The room with its walls, 1 wall and 0 floor.
    static MapGrid Grid(const ArenaLayout& layout);
    static eng::Vector2 WorldPoint(eng::Vector2 floorCell) { return floorCell + eng::Vector2{static_cast<float>(Border), static_cast<float>(Border)}; }
    // The four boxes that cover the walls, for the room's colliders.
    static std::vector<WallBox> WallBoxes(const ArenaLayout& layout);

protected:
    void Start() override;

private:
    void DrawWalls(const MapGrid& grid) const;

    Settings _settings;
};

}  // namespace game
