#pragma once
#include <cstdint>
#include <vector>

namespace eng {

// An RGBA picture, 8 bits a channel, rows from the top.
struct PixelImage {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Rgba;  // Width * Height * 4

    uint32_t At(int x, int y) const {  // 0xRRGGBBAA
        const uint8_t* p = &Rgba[(static_cast<size_t>(y) * Width + x) * 4];
        return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
    }
};

}  // namespace eng
