/*
 * Builds the cell grid, treating a negative size as zero, and measures how deep a cell lies.
 */
#include "game/level/MapGrid.h"

#include <algorithm>

namespace game {

MapGrid::MapGrid(int width, int height, int32_t value)
    : _width(std::max(0, width)),
      _height(std::max(0, height)),
      _cells(static_cast<size_t>(_width) * static_cast<size_t>(_height), value) {}

int MapGrid::RingOf(int x, int y) const {
    // In a 5 by 4 grid, (2, 1) gives min(2, 1, 2, 2) = 1; a cell outside gives a negative number.
    return std::min({x, y, _width - 1 - x, _height - 1 - y});
}

}  // namespace game
