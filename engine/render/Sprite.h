#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace eng {

// A picture made of pixels (RGBA, row 0 at the top), drawn PixelsPerUnit pixels to a world unit,
// around its pivot (0..1 of its width and height, from the bottom left).
struct Sprite {
    std::string Name;
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Pixels;  // 0xRRGGBBAA, Width * Height, row-major from the top row
    float PixelsPerUnit = 16;
    Vector2 Pivot{0.5f, 0.5f};
    // Every pixel fully opaque (known for pictures the engine paints itself): drawn without blending.
    bool Opaque = false;
    // Set by a drawing backend that has uploaded the pixels.
    mutable std::shared_ptr<void> BackendTexture;

    Vector2 WorldSize() const { return {Width / PixelsPerUnit, Height / PixelsPerUnit}; }
};

}  // namespace eng
