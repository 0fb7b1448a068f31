/*
 * Reads a room's size, player start and exit points from an asset and reports each broken rule
 * under the field at fault. The size comes first, ahead of the checks that a cell lies on the
 * floor.
 */
#include "game/level/ArenaLayout.h"

namespace game {

void ArenaLayout::Read(ArenaLayout& layout, const eng::AssetReader& r) {
    layout.Width = r.Int("_width");
    layout.Height = r.Int("_height");
    if (layout.Width < 3) r.Fail("_width", "a room needs at least 3 floor cells a side");
    if (layout.Height < 3) r.Fail("_height", "a room needs at least 3 floor cells a side");
    layout.PlayerStart = r.Vec2("_playerStart");
    if (!layout.Contains(layout.PlayerStart)) r.Fail("_playerStart", "lies outside the room's floor");
    layout.ExitPoints = r.Vec2Array("_exitPoints", true);
    if (layout.ExitPoints.empty()) r.Fail("_exitPoints", "a room needs at least one point for its exit");
    for (size_t i = 0; i < layout.ExitPoints.size(); ++i) {
        // The index names the entry at fault: the third point is reported as _exitPoints[2].
        const std::string field = "_exitPoints[" + std::to_string(i) + "]";
        if (!layout.Contains(layout.ExitPoints[i])) r.Fail(field, "lies outside the room's floor");
        if (layout.ExitPoints[i] == layout.PlayerStart) r.Fail(field, "is the player's start cell");
    }
}

}  // namespace game
