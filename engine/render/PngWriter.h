#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/render/PixelImage.h"

namespace eng {

// Writes PNG files without a compression library: the image data goes into stored (uncompressed)
// deflate blocks, which every PNG reader accepts. Screenshots are rare, so size does not matter.
class PngWriter {
public:
    static std::vector<uint8_t> Encode(const PixelImage& image);
    // Throws std::runtime_error when the file cannot be written.
    static void Write(const std::filesystem::path& path, const PixelImage& image);

    static uint32_t Crc32(std::span<const uint8_t> bytes, uint32_t crc = 0);
    static uint32_t Adler32(std::span<const uint8_t> bytes);
};

}  // namespace eng
