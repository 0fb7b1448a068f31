/*
 * Renders a grid as text through one row buffer reused for each line; the string form wraps the
 * stream form.
 */
#include "game/level/MapText.h"

#include <sstream>

namespace game {

void WriteMapText(std::ostream& out, const MapGrid& map) {
    std::string row(static_cast<size_t>(map.Width()), '.');
    for (int y = 0; y < map.Height(); ++y) {
        for (int x = 0; x < map.Width(); ++x) row[x] = map(x, y) == MapGrid::Wall ? '#' : '.';
        out << row << '\n';
    }
}

std::string MapToText(const MapGrid& map) {
    std::ostringstream out;
    WriteMapText(out, map);
    return out.str();
}

}  // namespace game
