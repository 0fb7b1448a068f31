#pragma once
#include <cstdint>

namespace game {

// One cell of the cave grid. Generation always sets Empty; nothing reads it yet.
struct Coord {
    int32_t tileX = 0;
    int32_t tileY = 0;
    bool Empty = false;

    constexpr Coord() = default;
    constexpr Coord(int32_t x, int32_t y) : tileX(x), tileY(y), Empty(true) {}

    constexpr bool operator==(const Coord&) const = default;
};

}  // namespace game
