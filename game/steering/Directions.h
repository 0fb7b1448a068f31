#pragma once
#include <array>

#include "engine/core/Math.h"

namespace game {

// The eight fixed directions of context steering, clockwise from up. The diagonals are used as they
// are (each component the single-precision root of one half), not renormalised.
struct Directions {
    static constexpr int Count = 8;
    static constexpr float Diagonal = 0.70710677f;
    static constexpr std::array<eng::Vector2, Count> eightDirections{{
        {0, 1},
        {Diagonal, Diagonal},
        {1, 0},
        {Diagonal, -Diagonal},
        {0, -1},
        {-Diagonal, -Diagonal},
        {-1, 0},
        {-Diagonal, Diagonal},
    }};
};

// One value per direction: slot i belongs to Directions::eightDirections[i].
using ContextMap = std::array<float, Directions::Count>;

}  // namespace game
