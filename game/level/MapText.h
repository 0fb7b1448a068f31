#pragma once
#include <ostream>
#include <string>

#include "game/level/MapGrid.h"

namespace game {

// The grid as text for debugging: one line per row from y = 0 up, one character per cell from
// x = 0, '#' for wall and '.' for floor.
std::string MapToText(const MapGrid& map);
void WriteMapText(std::ostream& out, const MapGrid& map);

}  // namespace game
