#pragma once
#include <string>

#include "engine/core/Math.h"

namespace eng {

// How a sprite's pixels are coloured. The default shows the sprite tinted by its renderer's colour; a
// solid material (the hit flash) paints every visible pixel in one colour, keeping the sprite's shape.
struct Material {
    std::string Name = "Default";
    bool Solid = false;
    Color SolidColor = Color::White();

    static const Material& Default() {
        static const Material m{};
        return m;
    }
    static const Material& Flash() {
        static const Material m{"Flash", true, Color::White()};
        return m;
    }
};

}  // namespace eng
