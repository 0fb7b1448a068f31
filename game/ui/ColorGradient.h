#pragma once
#include <vector>

#include "engine/core/Math.h"

namespace game {

// Colours along 0..1: keys at given times, blended linearly between them and held past the first and
// the last. No key is white.
struct ColorGradient {
    struct Key {
        float Time = 0;
        eng::Color Value;
    };
    std::vector<Key> Keys;  // in order of time

    eng::Color Evaluate(float time) const;
};

}  // namespace game
