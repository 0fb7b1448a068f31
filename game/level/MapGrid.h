#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace game {

// The cave grid, indexed [x, y]: 1 is wall, 0 is floor. Stored column by column, as generation
// walks it with x in the outer loop.
class MapGrid {
public:
    static constexpr int32_t Wall = 1;
    static constexpr int32_t Floor = 0;

    MapGrid() = default;
    MapGrid(int width, int height, int32_t value = Floor);

    int Width() const { return _width; }
    int Height() const { return _height; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }

    int32_t& operator()(int x, int y) { return _cells[Index(x, y)]; }
    int32_t operator()(int x, int y) const { return _cells[Index(x, y)]; }

    // 0 for the outermost ring, 1 for the one inside it, and so on.
    int RingOf(int x, int y) const;

    bool operator==(const MapGrid&) const = default;

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(x) * static_cast<size_t>(_height) + y; }

    int _width = 0;
    int _height = 0;
    std::vector<int32_t> _cells;
};

}  // namespace game
